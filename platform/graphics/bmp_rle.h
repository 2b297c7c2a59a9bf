// Run-length-encoded BMP pixel data (8 and 4 bits per pixel), decoded with
// every run checked against the picture and the bytes.
#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics/pixel_buffer.h"

// Decodes `data` for a picture of width x height pixels, rows stored from
// the bottom up with `bits` (8 or 4) of palette index a pixel, into
// `picture` of that size, where pixels the data skips keep their colour.
// Without a picture it only checks the data. Returns false for data that
// runs past its row, the picture or its bytes, uses an index outside the
// palette, or has no end marker.
bool DecodeBmpRle(std::span<const uint8_t> data, int bits, std::span<const uint32_t> palette, int32_t width,
                  int32_t height, PixelBuffer* picture);
