#include "platform/graphics/bmp_rows.h"

#include <bit>

namespace {

// One colour channel of a pixel's bits: the bits under the mask, moved down
// to the lowest, then spread over 0..255 by a whole factor (five bits step
// by 8, so their top is 248).
struct Channel {
  explicit Channel(uint32_t mask)
      : mask(mask), shift(mask == 0 ? 0 : std::countr_zero(mask)), scale(256 / ((mask >> shift) + 1)) {}
  uint32_t operator()(uint32_t bits) const { return ((bits & mask) >> shift) * scale & 0xFFu; }
  uint32_t mask;
  int shift;
  uint32_t scale;
};

// Pixel x of a row of palette indexes, `bits` (1, 4 or 8) each, the
// highest bits first.
uint32_t IndexAt(const uint8_t* row, int bits, int32_t x) {
  const size_t bit = size_t(x) * size_t(bits);
  return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

// The bits of pixel x of a row of `bits` (16, 24 or 32) each, stored lowest
// byte first.
uint32_t BitsAt(const uint8_t* row, int bits, int32_t x) {
  const uint8_t* p = row + size_t(x) * size_t(bits / 8);
  uint32_t value = 0;
  for (int i = 0; i < bits / 8; ++i) value |= uint32_t(p[i]) << (8 * i);
  return value;
}

}  // namespace

size_t BmpRowBytes(int32_t width, int bits) { return (size_t(width) * size_t(bits) + 31) / 32 * 4; }

void DecodeBmpRows(std::span<const uint8_t> data, const BmpRowFormat& format, PixelBuffer& picture) {
  const size_t rowBytes = BmpRowBytes(format.width, format.bits);
  const Channel red(format.masks[0]), green(format.masks[1]), blue(format.masks[2]);
  for (int32_t stored = 0; stored < format.height; ++stored) {
    const uint8_t* row = data.data() + size_t(stored) * rowBytes;
    uint32_t* out = picture.Row(format.topDown ? stored : format.height - 1 - stored);
    if (format.bits <= 8) {
      for (int32_t x = 0; x < format.width; ++x) out[x] = format.palette[IndexAt(row, format.bits, x)];
    } else {
      for (int32_t x = 0; x < format.width; ++x) {
        const uint32_t bits = BitsAt(row, format.bits, x);
        out[x] = PixelOf(red(bits), green(bits), blue(bits));
      }
    }
  }
}
