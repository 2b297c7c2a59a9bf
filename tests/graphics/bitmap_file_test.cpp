// Loading BMP files, good and bad, and writing them.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/exception.h"
#include "tests/graphics/bmp_builder.h"

namespace {

const char* const kCannotOpen = "は開けません";
const char* const kInvalid = "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";

using namespace bmp_builder;

// 2 x 2, 24-bit: rows padded to 8 bytes; bottom-up unless the height is negative.
// Stored first row: blue, green; second: red, white.
Bytes Bmp24(int32_t height) {
  const Bytes data = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0};
  return MakeBmp(2, height, 24, {}, data);
}

// 2 x 2, 8-bit paletted: palette teal, yellow; stored rows (0,1), (1,0).
Bytes Bmp8(int32_t height) {
  const Bytes palette = {128, 128, 0, 0, 0, 255, 255, 0};
  const Bytes data = {0, 1, 0, 0, 1, 0, 0, 0};
  return MakeBmp(2, height, 8, palette, data);
}

// A bitmap's colours, row by row from the top.
using Rows = std::vector<std::vector<TColor>>;
Rows PixelRows(const TBitmap& b) {
  Rows rows(size_t(b.Height()));
  for (int32_t y = 0; y < b.Height(); ++y)
    for (int32_t x = 0; x < b.Width(); ++x) rows[size_t(y)].push_back(ToColor(b.Pixels().Row(y)[x]));
  return rows;
}

// Palette of four: teal, yellow, red, white.
const Bytes kFourColours = {128, 128, 0, 0, 0, 255, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0};

// 4 x 3, run-length-encoded 8-bit, every kind of step, rows from the bottom:
// three yellow, end of row (the fourth pixel is skipped); three as stored
// (red, teal, white; one byte of padding), one yellow, end of row; a jump of
// two to the right, two red, end of the picture.
const Bytes kRle8Data = {3, 1, 0, 0, 0, 3, 2, 0, 3, 0, 1, 1, 0, 0, 0, 2, 2, 0, 2, 2, 0, 1};

Bytes Rle8(const Bytes& data, int32_t height = 3) { return MakeBmp(4, height, 8, kFourColours, data, kRle8); }

// 5 x 2, run-length-encoded 4-bit: five of the pair (yellow, red), end of
// row; five as stored (white, teal, red, yellow, white: three bytes and one
// of padding), end of the picture.
const Bytes kRle4Data = {5, 0x12, 0, 0, 0, 5, 0x30, 0x21, 0x30, 0, 0, 1};

Bytes Rle4(const Bytes& data, int32_t width = 5, int32_t height = 2) {
  return MakeBmp(width, height, 4, kFourColours, data, kRle4);
}

// Overwrites the 32-bit value at `at`.
Bytes With32(Bytes b, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
  return b;
}
// Where the file header keeps the pixel offset, and the 40-byte header the
// plane count and the colours used; a 108-byte header's masks begin at 54.
constexpr size_t kPixelOffsetAt = 10;
constexpr size_t kPlanesAt = 26;
constexpr size_t kColorsUsedAt = 46;
constexpr size_t kHeaderMasksAt = 54;

uint32_t PixelOffset(const Bytes& b) { return uint32_t(b[10] | b[11] << 8 | b[12] << 16 | b[13] << 24); }

// Bit masks as a 40-byte header stores them after itself: red, green, blue.
Bytes Masks(uint32_t red, uint32_t green, uint32_t blue) {
  Bytes b;
  for (const uint32_t m : {red, green, blue}) Put32(b, m);
  return b;
}

// The first two colours of kFourColours: teal, yellow.
const Bytes kTwoColours(kFourColours.begin(), kFourColours.begin() + 8);

class BitmapFile : public ::testing::Test {
 protected:
  std::string Write(const Bytes& bytes, const std::string& name = "picture.bmp") {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  // Loading `bytes` gives the invalid-bitmap error and leaves the bitmap as it was.
  void ExpectInvalid(const Bytes& bytes, const std::string& what) {
    TBitmap b;
    b.SetSize(3, 3);
    try {
      b.LoadFromFile(Write(bytes));
      ADD_FAILURE() << what << " loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), kInvalid) << what;
    }
    EXPECT_EQ(b.Width(), 3) << what;
  }
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("orvel_bmp_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(BitmapFile, Loads24BitBottomUpAndTopDown) {
  TBitmap b;
  b.LoadFromFile(Write(Bmp24(2)));
  ASSERT_EQ(b.Width(), 2);
  ASSERT_EQ(b.Height(), 2);
  // Bottom-up: the first stored row is the bottom one.
  EXPECT_EQ(b.Canvas.Pixel(0, 1), clBlue);
  EXPECT_EQ(b.Canvas.Pixel(1, 1), clLime);
  EXPECT_EQ(b.Canvas.Pixel(0, 0), clRed);
  EXPECT_EQ(b.Canvas.Pixel(1, 0), clWhite);
  b.LoadFromFile(Write(Bmp24(-2)));
  EXPECT_EQ(b.Canvas.Pixel(0, 0), clBlue);
  EXPECT_EQ(b.Canvas.Pixel(1, 1), clWhite);
}

TEST_F(BitmapFile, Loads8BitPaletted) {
  TBitmap b;
  b.LoadFromFile(Write(Bmp8(2)));
  EXPECT_EQ(b.Canvas.Pixel(0, 1), clTeal);
  EXPECT_EQ(b.Canvas.Pixel(1, 1), clYellow);
  EXPECT_EQ(b.Canvas.Pixel(0, 0), clYellow);
  EXPECT_EQ(b.Canvas.Pixel(1, 0), clTeal);
  b.LoadFromFile(Write(Bmp8(-2)));
  EXPECT_EQ(b.Canvas.Pixel(0, 0), clTeal);
  EXPECT_EQ(b.Canvas.Pixel(1, 0), clYellow);
}

TEST_F(BitmapFile, LoadsRunLengthEncoded8Bit) {
  TBitmap b;
  b.LoadFromFile(Write(Rle8(kRle8Data)));
  const Rows expected = {
      {clBlack, clBlack, clRed, clRed},
      {clRed, clTeal, clWhite, clYellow},
      {clYellow, clYellow, clYellow, clBlack},
  };
  EXPECT_EQ(PixelRows(b), expected);
}

TEST_F(BitmapFile, LoadsRunLengthEncoded4Bit) {
  TBitmap b;
  b.LoadFromFile(Write(Rle4(kRle4Data)));
  const Rows expected = {
      {clWhite, clTeal, clRed, clYellow, clWhite},
      {clYellow, clRed, clYellow, clRed, clYellow},
  };
  EXPECT_EQ(PixelRows(b), expected);
}

TEST_F(BitmapFile, SavedFileLoadsBackTheSamePixels) {
  TBitmap out;
  out.SetSize(5, 3);  // odd width: padded rows
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) out.Canvas.SetPixel(x, y, RGB(uint8_t(40 * x), uint8_t(90 * y), uint8_t(x + y)));
  const std::string path = (dir_ / "round.bmp").string();
  out.SaveToFile(path);
  EXPECT_EQ(std::filesystem::file_size(path), 14u + 40u + 16u * 3u);
  TBitmap in;
  in.LoadFromFile(path);
  EXPECT_EQ(in.Pixels().pixels, out.Pixels().pixels);
}

TEST_F(BitmapFile, MissingFileCannotBeOpened) {
  TBitmap b;
  b.SetSize(3, 3);
  const std::string path = (dir_ / "Orvel.bmp").string();
  try {
    b.LoadFromFile(path);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(), "ﾌｧｲﾙ " + path + " " + kCannotOpen);
  }
  EXPECT_THROW(b.LoadFromFile(dir_.string()), EFOpenError);  // a folder
  EXPECT_EQ(b.Width(), 3);
}

TEST_F(BitmapFile, OnlyRegularFilesCanBeOpened) {
  const std::string fifo = (dir_ / "Orvel.bmp").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket = (dir_ / "socket").string();
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  for (const std::string& path : {fifo, socket, std::string("/dev/null"), dir_.string()}) {
    TBitmap b;
    b.SetSize(3, 3);
    ::alarm(10);  // a load that waits for the FIFO's writer would hang the suite: end it
    try {
      b.LoadFromFile(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const EFOpenError& e) {
      EXPECT_EQ(e.Message(), "ﾌｧｲﾙ " + path + " " + kCannotOpen);
    }
    ::alarm(0);
    EXPECT_EQ(b.Width(), 3) << path;
  }
  ::close(listener);
  // A link to a regular file is that file.
  std::filesystem::create_symlink(Write(Bmp24(2)), dir_ / "link.bmp");
  TBitmap b;
  b.LoadFromFile((dir_ / "link.bmp").string());
  EXPECT_EQ(b.Canvas.Pixel(1, 0), clWhite);
}

TEST_F(BitmapFile, BadFilesAreInvalidBitmaps) {
  Bytes truncated = Bmp24(2);
  truncated.resize(truncated.size() - 3);
  Bytes headerOnly = Bmp24(2);
  headerOnly.resize(14 + 40);
  Bytes noSignature = Bmp24(2);
  noSignature[0] = 'X';
  const std::string text = "this is not a picture\n";
  struct Case { const char* what; Bytes bytes; };
  const Case cases[] = {
      {"empty", {}},
      {"text", Bytes(text.begin(), text.end())},
      {"signature only", {'B', 'M'}},
      {"truncated pixel data", truncated},
      {"header only", headerOnly},
      {"no signature", noSignature},
      {"huge width", MakeBmp(0x7FFFFFFF, 2, 24, {}, Bytes(16, 0))},
      {"huge height", MakeBmp(2, -0x7FFFFFFF - 1, 24, {}, Bytes(16, 0))},
      {"zero width", MakeBmp(0, 2, 24, {}, Bytes(16, 0))},
      {"width beyond data", MakeBmp(256, 256, 24, {}, Bytes(16, 0))},
      {"bad bit count", MakeBmp(2, 2, 7, {}, Bytes(16, 0))},
  };
  for (const Case& c : cases) ExpectInvalid(c.bytes, c.what);
}

TEST_F(BitmapFile, RunLengthDataThatDoesNotFitIsInvalid) {
  const Bytes cutInRun(kRle8Data.begin(), kRle8Data.begin() + 8);
  const Bytes cutInRowEnd(kRle8Data.begin(), kRle8Data.begin() + 3);
  const Bytes noEnd(kRle8Data.begin(), kRle8Data.end() - 2);
  Bytes paletteOverPixels = Rle8(kRle8Data);
  paletteOverPixels[46] = 200;  // colours used: more than lie before the pixels
  struct Case { const char* what; Bytes bytes; };
  const Case cases[] = {
      {"cut in a stored run", Rle8(cutInRun)},
      {"cut in a row end", Rle8(cutInRowEnd)},
      {"no end marker", Rle8(noEnd)},
      {"run past the row", Rle8({5, 1, 0, 1})},
      {"stored run past the row", Rle8({0, 2, 2, 0, 0, 3, 1, 1, 1, 0, 0, 1})},
      {"rows past the picture", Rle8({0, 0, 0, 0, 0, 0, 1, 1, 0, 1})},
      {"row end past the picture", Rle8({0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
      {"jump past the row", Rle8({0, 2, 5, 0, 0, 1})},
      {"jump past the picture", Rle8({0, 2, 0, 4, 0, 1})},
      {"jump cut short", Rle8({0, 2, 1})},
      {"stored run without its padding", Rle8({0, 3, 1, 1, 1})},
      {"colour outside the palette", Rle8({1, 4, 0, 1})},
      {"top-down", Rle8(kRle8Data, -3)},
      {"palette over the pixels", paletteOverPixels},
      {"8-bit runs of 4-bit pixels", MakeBmp(4, 3, 4, kFourColours, kRle8Data, kRle8)},
      {"4-bit truncated", Rle4({5, 0x12, 0, 0, 0, 5, 0x30, 0x21})},
      {"4-bit run past the row", Rle4({6, 0x12, 0, 1})},
      {"4-bit colour outside the palette", Rle4({2, 0x1F, 0, 1})},
  };
  for (const Case& c : cases) ExpectInvalid(c.bytes, c.what);
}

// A picture may take 64 MiB decoded, 4 bytes a pixel, however few bytes its
// run-length data has: 4096 x 4096 and no more.
TEST_F(BitmapFile, PicturesLargerThanTheBiggestFileAreInvalid) {
  const Bytes justTheEnd = {0, 1};
  struct Case { int32_t width, height; };
  for (const Case c : {Case{4096, 4097}, Case{4097, 4096}, Case{65536, 65536}, Case{1 << 24, 2}}) {
    ExpectInvalid(Rle4(justTheEnd, c.width, c.height), std::to_string(c.width) + " x " + std::to_string(c.height));
  }
  TBitmap largest;
  largest.LoadFromFile(Write(Rle4(justTheEnd, 4096, 4096)));
  EXPECT_EQ(largest.Width(), 4096);
  EXPECT_EQ(largest.Height(), 4096);
  EXPECT_EQ(largest.Canvas.Pixel(4095, 4095), clBlack);
}

TEST_F(BitmapFile, HeaderOffsetsPastTheEndAreInvalid) {
  Bytes b = Bmp24(2);
  for (uint32_t offset : {0u, 13u, 0xFFFFFFF0u, uint32_t(b.size())}) {
    Bytes bad = b;
    bad[10] = uint8_t(offset);
    bad[11] = uint8_t(offset >> 8);
    bad[12] = uint8_t(offset >> 16);
    bad[13] = uint8_t(offset >> 24);
    TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromFile(Write(bad)), EInvalidGraphic) << offset;
  }
  Bytes hugeInfo = b;
  hugeInfo[14] = 0xFF;
  hugeInfo[17] = 0x7F;
  TBitmap bitmap;
  EXPECT_THROW(bitmap.LoadFromFile(Write(hugeInfo)), EInvalidGraphic);
}

// Plain rows of every depth and header, worked out by hand from the bytes:
// rows are stored bottom-up, padded to 4 bytes; one-row pictures here.
TEST_F(BitmapFile, LoadsPlainRowsOfEveryDepth) {
  // Pixel bits 1, 0, 1.
  const Bytes oneBitRow = {0xA0, 0, 0, 0};
  Bytes maskedInHeader = MakeBmp(1, 1, 32, {}, {1, 2, 3, 0}, kBitFields, 108);
  for (const auto& [at, mask] : {std::pair{0, 0xFFu}, {4, 0xFF00u}, {8, 0xFF0000u}}) {
    maskedInHeader = With32(maskedInHeader, kHeaderMasksAt + at, mask);
  }
  const Bytes gap = MakeBmp(2, 1, 8, kTwoColours, {9, 9, 9, 9, 1, 0, 0, 0});
  const Bytes intoTable = MakeBmp(2, 1, 8, kTwoColours, {1, 0, 0, 0});
  struct Case { const char* what; Bytes bytes; std::vector<TColor> row; };
  const Case cases[] = {
      {"1 bit", MakeBmp(3, 1, 1, kTwoColours, oneBitRow), {clYellow, clTeal, clYellow}},
      {"1 bit, one colour: the second is white", MakeBmp(3, 1, 1, Bytes(kTwoColours.begin(), kTwoColours.begin() + 4), oneBitRow),
       {clWhite, clTeal, clWhite}},
      {"4 bits, odd width: the last pixel in a high half", MakeBmp(3, 1, 4, kFourColours, {0x12, 0x30, 0, 0}),
       {clYellow, clRed, clWhite}},
      {"8 bits, an index past the table is black", MakeBmp(3, 1, 8, kTwoColours, {0, 1, 2, 0}),
       {clTeal, clYellow, clBlack}},
      // Five bits a colour, 0x7C00 red, 0x03E0 green, 0x001F blue: 31 is 248.
      {"16 bits", MakeBmp(3, 1, 16, {}, {0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C, 0, 0}),
       {RGB(0, 0, 248), RGB(0, 248, 0), RGB(248, 0, 0)}},
      // Six bits of green step by 4: 63 is 252.
      {"16 bits, masks 5-6-5", MakeBmp(2, 1, 16, Masks(0xF800, 0x07E0, 0x001F), {0xE0, 0x07, 0x1F, 0xF8}, kBitFields),
       {RGB(0, 252, 0), RGB(248, 0, 248)}},
      // Red 0b101: values up to 5 of a range of 6 step by 256 / 6 = 42.
      {"16 bits, a mask with a hole", MakeBmp(2, 1, 16, Masks(0x5, 0, 0xF0), {0x05, 0x00, 0x34, 0x00}, kBitFields),
       {RGB(210, 0, 0), RGB(168, 0, 48)}},
      {"24 bits, 64-byte header", MakeBmp(1, 1, 24, {}, {1, 2, 3, 0}, kRgb, 64), {RGB(3, 2, 1)}},
      {"32 bits, the fourth byte unused", MakeBmp(2, 1, 32, {}, {1, 2, 3, 0x80, 4, 5, 6, 0}),
       {RGB(3, 2, 1), RGB(6, 5, 4)}},
      {"32 bits, masks in a 108-byte header", maskedInHeader, {RGB(1, 2, 3)}},
      {"core header: three bytes a colour", MakeBmp(2, 1, 1, {128, 128, 0, 0, 255, 255}, {0x40, 0, 0, 0}, kRgb, 12),
       {clTeal, clYellow}},
      {"rows after a gap", With32(gap, kPixelOffsetAt, PixelOffset(gap) + 4), {clYellow, clTeal}},
      {"a pixel offset inside the colour table: rows after it", With32(intoTable, kPixelOffsetAt, PixelOffset(intoTable) - 4),
       {clYellow, clTeal}},
  };
  for (const Case& c : cases) {
    TBitmap b;
    b.LoadFromFile(Write(c.bytes));
    EXPECT_EQ(PixelRows(b), Rows{c.row}) << c.what;
  }
}

// The core header's sizes are 16 bits without sign.
TEST_F(BitmapFile, CoreHeaderSizesReachTo65535) {
  Bytes row(5000, 0);
  row[4999] = 0x01;  // the last pixel of 40000
  TBitmap b;
  b.LoadFromFile(Write(MakeBmp(40000, 1, 1, {128, 128, 0, 0, 255, 255}, row, kRgb, 12)));
  ASSERT_EQ(b.Width(), 40000);
  EXPECT_EQ(b.Canvas.Pixel(39998, 0), clTeal);
  EXPECT_EQ(b.Canvas.Pixel(39999, 0), clYellow);
}

TEST_F(BitmapFile, PlainRowsThatCannotBeReadAreInvalid) {
  // Two rows of 8-bit pixels; the pixel offset moved into the colour table
  // and the file cut by 4 bytes: the rows would fit from the offset, but
  // they begin where the table ends.
  const Bytes twoRows = MakeBmp(2, 2, 8, kTwoColours, {0, 1, 0, 0, 1, 0, 0, 0});
  Bytes rowsCutShort = With32(twoRows, kPixelOffsetAt, PixelOffset(twoRows) - 4);
  rowsCutShort.resize(rowsCutShort.size() - 4);
  const Bytes oneBlue = {255, 0, 0, 0};
  struct Case { const char* what; Bytes bytes; };
  const Case cases[] = {
      {"52-byte header", MakeBmp(1, 1, 24, {}, oneBlue, kRgb, 52)},
      {"two planes", With32(MakeBmp(1, 1, 24, {}, oneBlue), kPlanesAt, 2 | 24 << 16)},
      {"bit masks of 24-bit pixels", MakeBmp(1, 1, 24, Masks(0xFF0000, 0xFF00, 0xFF), oneBlue, kBitFields)},
      {"bit masks of 8-bit pixels", MakeBmp(1, 1, 8, Masks(0xFF0000, 0xFF00, 0xFF), oneBlue, kBitFields)},
      {"compression 4", MakeBmp(1, 1, 32, Masks(0xFF0000, 0xFF00, 0xFF), oneBlue, 4)},
      {"compression 6", MakeBmp(1, 1, 32, Masks(0xFF0000, 0xFF00, 0xFF), oneBlue, 6)},
      {"a mask of all 32 bits", MakeBmp(1, 1, 32, Masks(0xFFFFFFFF, 0xFF00, 0xFF), oneBlue, kBitFields)},
      {"257 colours", With32(MakeBmp(1, 1, 8, kTwoColours, oneBlue), kColorsUsedAt, 257)},
      {"colour table past the end", With32(MakeBmp(1, 1, 8, kTwoColours, oneBlue), kColorsUsedAt, 256)},
      {"rows cut short after the colour table", rowsCutShort},
      {"2 bits", MakeBmp(1, 1, 2, kFourColours, oneBlue)},
  };
  for (const Case& c : cases) ExpectInvalid(c.bytes, c.what);
}

}  // namespace
