// Uncompressed BMP pixel rows (1, 4, 8, 16, 24 or 32 bits a pixel), decoded
// into a picture.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/graphics/pixel_buffer.h"

// How the rows of a picture are stored.
struct BmpRowFormat {
  int32_t width = 0;
  int32_t height = 0;
  bool topDown = false;  // the first row stored is the top one
  int bits = 0;
  // Up to 8 bits: the pixel of each of the 2^bits indexes.
  std::span<const uint32_t> palette;
  // 16 to 32 bits: where red, green and blue lie in a pixel's bits.
  std::array<uint32_t, 3> masks{};
};

// The bytes one stored row takes: whole 32-bit words.
size_t BmpRowBytes(int32_t width, int bits);

// Decodes height rows of `format` from the start of `data`, which must hold
// them all, into `picture` of width x height pixels.
void DecodeBmpRows(std::span<const uint8_t> data, const BmpRowFormat& format, PixelBuffer& picture);
