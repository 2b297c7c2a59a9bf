// The pictures beside the tile sheet: the shuttle on teal, the shuttle on
// black, and the application icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "tests/assets/asset_files.h"

namespace {

constexpr TColor kPictureTeal = RGB(0, 127, 127);
constexpr TColor kShadowGrey = RGB(128, 128, 128);
constexpr TColor kIconOlive = RGB(128, 128, 0);

// The colour of each pixel of a picture, row by row.
std::vector<TColor> PixelsOf(const TBitmap& b) {
  std::vector<TColor> pixels;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) pixels.push_back(b.Canvas.Pixel(x, y));
  }
  return pixels;
}

struct PictureCase {
  const char* name;
  const char* file;
  TColor background;
};

// Names the case by its file in test listings.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.file; }

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, Is32By32In24BitsWithItsBackgroundInTheCorners) {
  const auto picture = LoadAsset(GetParam().file);
  EXPECT_EQ(picture->Width(), 32);
  EXPECT_EQ(picture->Height(), 32);
  EXPECT_EQ(BmpBitsPerPixel(GetParam().file), 24);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}}) {
    EXPECT_EQ(picture->Canvas.Pixel(x, y), GetParam().background) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureTest,
                         ::testing::Values(PictureCase{"Shuttle", "shuttle.bmp", kPictureTeal},
                                           PictureCase{"ShuttleBlack", "shuttle_black.bmp", clBlack},
                                           PictureCase{"Icon", "orvel_icon.bmp", kIconOlive}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

TEST(ShuttlePictureTest, UsesTheHullGreysWithTheMainOneMostOften) {
  const auto picture = LoadAsset("shuttle.bmp");
  std::map<TColor, int> count;
  for (TColor c : PixelsOf(*picture)) ++count[c];
  const TColor greys[] = {RGB(175, 176, 175), RGB(127, 127, 127), RGB(128, 135, 128), RGB(144, 151, 144),
                          RGB(191, 191, 191)};
  const TColor main = RGB(192, 200, 192);
  ASSERT_GT(count[main], 0);
  for (TColor grey : greys) {
    EXPECT_GT(count[grey], 0) << std::hex << grey;
    EXPECT_LT(count[grey], count[main]) << std::hex << grey;
  }
  // A black shadow line the full width of the wings.
  EXPECT_GE(count[clBlack], 24);
}

// A grey of the hull: red, green and blue within 10 of each other, and
// lighter than the nozzles and the shadow.
bool HullGrey(TColor c) {
  const int r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
  return std::abs(r - g) <= 10 && std::abs(g - b) <= 10 && std::abs(r - b) <= 10 && r >= 96;
}
int Brightness(TColor c) { return ((c & 0xFF) + (c >> 8 & 0xFF) + (c >> 16 & 0xFF)) / 3; }

TEST(ShuttlePictureTest, IsLitFromTheLeft) {
  // The light falls from the top left: the left wing (columns 0 to 11) is
  // lit, the right one (columns 20 to 31) in half shade, on average a whole
  // step of the hull's greys darker (the main body's 192,200,192 against
  // 175,176,175 is a step of 20).
  const auto picture = LoadAsset("shuttle.bmp");
  double sum[2] = {0, 0};
  int count[2] = {0, 0};
  for (int y = 0; y < 32; ++y) {
    for (const auto& [side, first] : {std::pair{0, 0}, std::pair{1, 20}}) {
      for (int x = first; x < first + 12; ++x) {
        const TColor c = picture->Canvas.Pixel(x, y);
        if (!HullGrey(c)) continue;
        sum[side] += Brightness(c);
        ++count[side];
      }
    }
  }
  ASSERT_GT(count[0], 0);
  ASSERT_GT(count[1], 0);
  EXPECT_GE(sum[0] / count[0], sum[1] / count[1] + 20);
}

TEST(ShuttlePictureTest, AHighlightRunsDownTheFuselage) {
  // A grey lighter than the main body's lies in the fuselage (columns 12 to
  // 19) all the way from the nose to the tail (rows 0 to 27) but for the
  // canopy's rows.
  const auto picture = LoadAsset("shuttle.bmp");
  std::map<TColor, int> count;
  for (TColor c : PixelsOf(*picture)) count[c] += HullGrey(c);
  TColor lightest = 0, main = 0;
  for (const auto& [c, n] : count) {
    if (n > 0 && Brightness(c) > Brightness(lightest)) lightest = c;
    if (n > count[main]) main = c;
  }
  EXPECT_GT(Brightness(lightest), Brightness(main));
  int rows = 0;
  for (int y = 0; y < 28; ++y) {
    bool lit = false;
    for (int x = 12; x < 20; ++x) lit |= picture->Canvas.Pixel(x, y) == lightest;
    rows += lit;
  }
  EXPECT_GE(rows, 20);
}

TEST(ShuttlePictureTest, BlackVariantDiffersOnlyInBackgroundAndShadow) {
  const std::vector<TColor> teal = PixelsOf(*LoadAsset("shuttle.bmp"));
  const std::vector<TColor> black = PixelsOf(*LoadAsset("shuttle_black.bmp"));
  ASSERT_EQ(teal.size(), black.size());
  for (size_t i = 0; i < teal.size(); ++i) {
    const TColor expected = teal[i] == kPictureTeal ? clBlack : teal[i] == clBlack ? kShadowGrey : teal[i];
    ASSERT_EQ(black[i], expected) << "pixel " << i % 32 << "," << i / 32;
  }
}

TEST(IconTest, KeepsToTheSixteenStandardColoursWithAWhiteAndSilverHull) {
  const std::set<TColor> standard = {clBlack, clMaroon, clGreen,  clOlive, clNavy, clPurple,
                                     clTeal,  clGray,   clSilver, clRed,   clLime, clYellow,
                                     clBlue,  clFuchsia, RGB(0, 255, 255), clWhite};
  std::map<TColor, int> count;
  for (TColor c : PixelsOf(*LoadAsset("orvel_icon.bmp"))) {
    EXPECT_TRUE(standard.count(c)) << std::hex << c;
    ++count[c];
  }
  EXPECT_GT(count[clWhite], 0);
  EXPECT_GT(count[clSilver], 0);
  EXPECT_GT(count[clGray], 0);
  EXPECT_GT(count[clBlack], 0);
}

}  // namespace
