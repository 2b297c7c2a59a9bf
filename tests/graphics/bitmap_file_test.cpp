// Loading BMP files, good and bad, and writing them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/exception.h"

namespace {

const char* const kCannotOpen = "は開けません";
const char* const kInvalid = "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

// A BMP file with a 40-byte info header, `palette` colours of 4 bytes
// (B, G, R, 0) and the given pixel rows as stored.
Bytes MakeBmp(int32_t width, int32_t height, uint16_t bits, const Bytes& palette, const Bytes& data) {
  Bytes b = {'B', 'M'};
  const uint32_t offset = 14 + 40 + uint32_t(palette.size());
  Put32(b, offset + uint32_t(data.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, uint32_t(width));
  Put32(b, uint32_t(height));
  Put16(b, 1);
  Put16(b, bits);
  Put32(b, 0);
  Put32(b, uint32_t(data.size()));
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, uint32_t(palette.size() / 4));
  Put32(b, 0);
  b.insert(b.end(), palette.begin(), palette.end());
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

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

class BitmapFile : public ::testing::Test {
 protected:
  std::string Write(const Bytes& bytes, const std::string& name = "picture.bmp") {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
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
  for (const Case& c : cases) {
    TBitmap b;
    b.SetSize(3, 3);
    try {
      b.LoadFromFile(Write(c.bytes));
      FAIL() << c.what << " loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), kInvalid) << c.what;
    }
    EXPECT_EQ(b.Width(), 3) << c.what;
  }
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
