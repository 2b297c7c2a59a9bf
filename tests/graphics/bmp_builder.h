// BMP files put together byte by byte, good or broken on purpose: for the
// loader's tests and the fuzz target's seeds.
#pragma once

#include <cstdint>
#include <vector>

namespace bmp_builder {

using Bytes = std::vector<uint8_t>;

// Compression methods.
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;

inline void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
inline void Put16(Bytes& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

// A BMP file: its header, an info header of `infoSize` bytes (12: the old
// core header with 16-bit sizes; 40; or the longer 108 and 124 with zeros
// after the 40th byte), then `table` as stored (a colour table, or a 40-byte
// header's three bit masks) and the pixel `data` as stored. The colour count
// is the table's B, G, R, 0 quads for up to 8 bits.
inline Bytes MakeBmp(int32_t width, int32_t height, uint16_t bits, const Bytes& table, const Bytes& data,
                     uint32_t compression = kRgb, uint32_t infoSize = 40) {
  Bytes b = {'B', 'M'};
  const uint32_t offset = 14 + infoSize + uint32_t(table.size());
  Put32(b, offset + uint32_t(data.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, infoSize);
  if (infoSize == 12) {
    Put16(b, uint16_t(width));
    Put16(b, uint16_t(height));
    Put16(b, 1);
    Put16(b, bits);
  } else {
    Put32(b, uint32_t(width));
    Put32(b, uint32_t(height));
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, compression);
    Put32(b, uint32_t(data.size()));
    Put32(b, 2835);  // 72 dpi
    Put32(b, 2835);
    Put32(b, bits <= 8 ? uint32_t(table.size() / 4) : 0);
    Put32(b, 0);
    b.resize(14 + infoSize, 0);
  }
  b.insert(b.end(), table.begin(), table.end());
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

}  // namespace bmp_builder
