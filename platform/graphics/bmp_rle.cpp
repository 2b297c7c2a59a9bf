#include "platform/graphics/bmp_rle.h"

namespace {

// Index i of pixels stored one to a byte (8 bits) or two (4 bits, the high
// half first).
uint8_t IndexAt(std::span<const uint8_t> bytes, int bits, int64_t i) {
  if (bits == 8) return bytes[size_t(i)];
  const uint8_t b = bytes[size_t(i / 2)];
  return i % 2 == 0 ? b >> 4 : b & 0x0F;
}

}  // namespace

bool DecodeBmpRle(std::span<const uint8_t> data, int bits, std::span<const uint32_t> palette, int32_t width,
                  int32_t height, PixelBuffer* picture) {
  // The cursor: x from the left, y rows from the bottom. It never leaves the
  // picture's corners (0, 0) to (width, height); pixels go only inside.
  int64_t x = 0, y = 0;
  // Writes `count` pixels at the cursor, the i-th of index `indexAt(i)`, and
  // moves past them.
  auto put = [&](int64_t count, auto indexAt) {
    if (y >= height || x + count > width) return false;
    uint32_t* row = picture ? picture->Row(int32_t(height - 1 - y)) + x : nullptr;
    for (int64_t i = 0; i < count; ++i) {
      const uint8_t index = indexAt(i);
      if (index >= palette.size()) return false;
      if (row) row[i] = palette[index];
    }
    x += count;
    return true;
  };
  std::span<const uint8_t> rest = data;
  while (rest.size() >= 2) {
    const uint8_t first = rest[0];
    const std::span<const uint8_t> second = rest.subspan(1, 1);
    rest = rest.subspan(2);
    if (first > 0) {
      // `first` pixels of the second byte: one index over and over, or its
      // two 4-bit indexes by turns.
      if (!put(first, [&](int64_t i) { return IndexAt(second, bits, bits == 8 ? 0 : i % 2); })) return false;
    } else if (second[0] == 0) {  // end of the row
      if (y >= height) return false;
      x = 0;
      ++y;
    } else if (second[0] == 1) {  // end of the picture
      return true;
    } else if (second[0] == 2) {  // a jump right and up by the next two bytes
      if (rest.size() < 2) return false;
      x += rest[0];
      y += rest[1];
      rest = rest.subspan(2);
      if (x > width || y > height) return false;
    } else {
      // That many pixels as stored, their bytes padded to an even count.
      const int64_t count = second[0];
      const size_t bytes = size_t(bits == 8 ? count : (count + 1) / 2);
      if (rest.size() < bytes + bytes % 2) return false;
      if (!put(count, [&](int64_t i) { return IndexAt(rest, bits, i); })) return false;
      rest = rest.subspan(bytes + bytes % 2);
    }
  }
  return false;  // the data ended without its end marker
}
