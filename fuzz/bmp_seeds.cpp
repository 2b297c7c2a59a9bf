// Writes the BMP fuzz target's seed corpus into the folder it is given: a
// small picture of every depth, header and compression the decoder reads,
// and a broken one of each kind it refuses.
#include <filesystem>

#include "fuzz/seed_folder.h"
#include "tests/graphics/bmp_builder.h"

using namespace bmp_builder;

namespace {

// Two, four and sixteen colours (B, G, R, 0).
const Bytes kTwo = {0, 0, 0, 0, 255, 255, 255, 0};
const Bytes kFour = {128, 128, 0, 0, 0, 255, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0};
Bytes Sixteen() {
  Bytes b;
  for (int i = 0; i < 16; ++i) b.insert(b.end(), {uint8_t(16 * i), uint8_t(255 - 16 * i), uint8_t(i * 7), 0});
  return b;
}

// Bit masks as a 40-byte header stores them after itself: red, green, blue.
Bytes Masks(uint32_t red, uint32_t green, uint32_t blue) {
  Bytes b;
  for (const uint32_t m : {red, green, blue}) Put32(b, m);
  return b;
}

// 3 x 2 pictures, rows padded to 4 bytes.
const Bytes k24Rows = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 128, 128, 0, 0, 0, 0};
const Bytes k32Rows = {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 9, 9, 9, 0, 255, 255, 255, 0, 1, 2, 3, 0};

// Run-length data of a 6 x 4 picture, every kind of step: a run, a row's
// end, pixels as stored (odd: padded), a jump, the picture's end.
const Bytes kRle8Data = {4, 1, 0, 0, 0, 3, 2, 0, 3, 0, 2, 1, 0, 0, 0, 2, 2, 1, 1, 3, 0, 1};
const Bytes kRle4Data = {5, 0x12, 0, 0, 0, 5, 0x30, 0x21, 0x30, 0, 1, 0xEF, 0, 0, 0, 2, 1, 1, 2, 0x45, 0, 1};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = SeedFolder(argc, argv);
  if (folder.empty()) return 2;
  auto write = [&](const char* name, const Bytes& bytes) { WriteSeed(folder, name, bytes); };
  auto cut = [](Bytes bytes, size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
  };

  write("1bit.bmp", MakeBmp(9, 2, 1, kTwo, {0xA5, 0x80, 0, 0, 0x5A, 0x00, 0, 0}));
  write("4bit.bmp", MakeBmp(3, 2, 4, Sixteen(), {0x01, 0x20, 0, 0, 0xFE, 0xD0, 0, 0}));
  write("8bit.bmp", MakeBmp(3, 2, 8, kFour, {0, 1, 2, 0, 3, 2, 1, 0}));
  write("8bit_top_down.bmp", MakeBmp(3, -2, 8, kFour, {0, 1, 2, 0, 3, 2, 1, 0}));
  write("16bit_555.bmp", MakeBmp(2, 2, 16, {}, {0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C, 0xFF, 0x7F}));
  write("16bit_565_masks.bmp",
        MakeBmp(2, 2, 16, Masks(0xF800, 0x07E0, 0x001F), {0x1F, 0x00, 0xE0, 0x07, 0x00, 0xF8, 0xFF, 0xFF}, kBitFields));
  write("24bit.bmp", MakeBmp(3, 2, 24, {}, k24Rows));
  write("24bit_top_down.bmp", MakeBmp(3, -2, 24, {}, k24Rows));
  write("24bit_core_header.bmp", MakeBmp(3, 2, 24, {}, k24Rows, kRgb, 12));
  write("24bit_v4_header.bmp", MakeBmp(3, 2, 24, {}, k24Rows, kRgb, 108));
  write("24bit_v5_header.bmp", MakeBmp(3, 2, 24, {}, k24Rows, kRgb, 124));
  write("32bit.bmp", MakeBmp(3, 2, 32, {}, k32Rows));
  write("32bit_masks.bmp", MakeBmp(3, 2, 32, Masks(0xFF0000, 0xFF00, 0xFF), k32Rows, kBitFields));
  write("1bit_one_colour.bmp", MakeBmp(9, 2, 1, Bytes(kTwo.begin(), kTwo.begin() + 4), {0xA5, 0x80, 0, 0, 0x5A, 0x00, 0, 0}));
  write("1bit_core_header.bmp", MakeBmp(9, 2, 1, {0, 0, 0, 255, 255, 255}, {0xA5, 0x80, 0, 0, 0x5A, 0x00, 0, 0}, kRgb, 12));
  write("16bit_mask_with_a_hole.bmp", MakeBmp(2, 2, 16, Masks(0x0005, 0x0F00, 0x00F0), {0x15, 0x0F, 0xE4, 0x03, 0x00, 0x7C, 0xFF, 0x7F}, kBitFields));
  write("24bit_os2_header.bmp", MakeBmp(3, 2, 24, {}, k24Rows, kRgb, 64));
  write("rle8.bmp", MakeBmp(6, 4, 8, kFour, kRle8Data, kRle8));
  write("rle4.bmp", MakeBmp(6, 4, 4, Sixteen(), kRle4Data, kRle4));

  write("bad_24bit_cut_short.bmp", cut(MakeBmp(3, 2, 24, {}, k24Rows), 5));
  write("bad_bit_count.bmp", MakeBmp(3, 2, 7, {}, k24Rows));
  write("bad_compression.bmp", MakeBmp(3, 2, 24, {}, k24Rows, 9));
  write("bad_rle8_cut_short.bmp", MakeBmp(6, 4, 8, kFour, cut(kRle8Data, 9), kRle8));
  write("bad_rle8_no_end.bmp", MakeBmp(6, 4, 8, kFour, cut(kRle8Data, 2), kRle8));
  write("bad_rle8_past_the_row.bmp", MakeBmp(6, 4, 8, kFour, {7, 1, 0, 1}, kRle8));
  write("bad_rle8_past_the_picture.bmp", MakeBmp(6, 1, 8, kFour, kRle8Data, kRle8));
  write("bad_rle8_top_down.bmp", MakeBmp(6, -4, 8, kFour, kRle8Data, kRle8));
  write("bad_rle8_colour_outside.bmp", MakeBmp(6, 4, 8, kFour, {2, 9, 0, 1}, kRle8));
  write("bad_rle4_past_the_row.bmp", MakeBmp(4, 4, 4, Sixteen(), kRle4Data, kRle4));
  write("bad_rle4_too_large.bmp", MakeBmp(4096, 4097, 4, Sixteen(), {0, 2, 255, 255, 0, 1}, kRle4));
  return 0;
}
