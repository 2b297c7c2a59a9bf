// The BMP file format: decoding a file's bytes into pixels, and writing
// pixels as a 24-bit file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/pixel_buffer.h"

// The most bytes a BMP file may hold, and the most its decoded pixels may
// take: anything larger is no tile sheet.
constexpr size_t kMaxBmpBytes = size_t(64) << 20;

// Decodes a whole BMP file. Returns false, leaving `out` unchanged, for
// anything that is not a complete, valid bitmap of a sensible size.
bool DecodeBmp(std::span<const uint8_t> file, PixelBuffer& out);

// The bytes of a bottom-up 24-bit BMP file of the pixels.
std::vector<uint8_t> EncodeBmp24(const PixelBuffer& pixels);
