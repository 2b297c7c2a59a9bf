// One picture drawn by our raster code with every kind of canvas operation
// on the tile sheet, for the desktop and the browser build alike: equal
// pixels in both show that the code behaves the same in wasm.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/bitmap.h"

// The picture's size.
constexpr int32_t kRasterPictureWidth = 512;
constexpr int32_t kRasterPictureHeight = 512;

// Draws the picture from the tile sheet into `picture`, which takes its size.
void DrawRasterPicture(const TBitmap& sheet, TBitmap& picture);

// The pixels as a browser canvas's image data holds them: red, green, blue
// and alpha bytes, row by row from the top.
std::vector<uint8_t> RgbaBytes(const PixelBuffer& pixels);
