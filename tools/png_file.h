// PNG files of our pictures, for desktop menus and for looking at the art.
#pragma once

#include <QImage>
#include <filesystem>

#include "platform/graphics/color.h"
#include "platform/graphics/pixel_buffer.h"

namespace art {

// A copy of the pixels as a Qt image.
QImage ImageOf(const PixelBuffer& pixels);

// The image with every pixel of colour `key` fully transparent, every other
// one fully opaque.
QImage WithTransparent(const QImage& image, TColor key);

// Writes the image as a PNG file, each pixel a square of `scale` pixels;
// raises EFCreateError when the file cannot be written.
void SavePng(const QImage& image, const std::filesystem::path& file, int scale = 1);

}  // namespace art
