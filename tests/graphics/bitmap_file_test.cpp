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

}  // namespace
