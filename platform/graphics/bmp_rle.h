// Run-length-encoded BMP pixel data (8 and 4 bits per pixel), decoded with
// every run checked against the picture and the bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Decodes `data` for a picture of width x height pixels whose rows are stored
// from the bottom up, with `bits` (8 or 4) per palette index. `pixels` gets
// the rows from the top down as 0xFFRRGGBB, black where the data skips.
// Returns false for data that runs past its row, its picture or its bytes,
// uses an index outside the palette, or has no end marker.
bool DecodeBmpRle(std::span<const uint8_t> data, int bits, std::span<const uint32_t> palette, int32_t width,
                  int32_t height, std::vector<uint32_t>& pixels);
