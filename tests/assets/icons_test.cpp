// The desktop's icons in assets/icons/: the shuttle on a transparent
// background at each size of the icon theme, every pixel a sharp square of
// the shuttle's own colours, never a blend that smoothing would make.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "platform/graphics/bitmap.h"
#include "tests/assets/asset_files.h"

namespace {

constexpr TColor kPictureTeal = RGB(0, 127, 127);

struct IconCase {
  int size;   // the icon's side in pixels
  int scale;  // how many pixels of the icon one pixel of its drawing takes
};

// Names the case by its size in test listings.
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.size << " px"; }

QImage LoadIcon(int size) {
  return QImage(QString::fromStdString(AssetPath("icons/orvel_" + std::to_string(size) + ".png")))
      .convertToFormat(QImage::Format_ARGB32);
}

TColor ColorOf(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }

// The colours of the shuttle on teal, without its background and the black
// shadow under its wings: the inks the icons may use.
std::set<TColor> ShuttleInks() {
  const auto picture = LoadAsset("shuttle.bmp");
  std::set<TColor> inks;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) inks.insert(picture->Canvas.Pixel(x, y));
  }
  inks.erase(kPictureTeal);
  inks.erase(clBlack);
  return inks;
}

class DesktopIconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(DesktopIconTest, IsTheShuttleInSharpSquaresOfItsOwnColoursOnTransparency) {
  const auto [size, scale] = GetParam();
  const QImage icon = LoadIcon(size);
  ASSERT_EQ(icon.width(), size);
  ASSERT_EQ(icon.height(), size);
  const std::set<TColor> inks = ShuttleInks();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb p = icon.pixel(x, y);
      ASSERT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << x << "," << y << " alpha " << qAlpha(p);
      if (qAlpha(p) == 255) {
        ASSERT_TRUE(inks.count(ColorOf(p))) << x << "," << y << " " << std::hex << p;
      }
      // Each pixel repeats the top-left one of its square.
      ASSERT_EQ(p, icon.pixel(x / scale * scale, y / scale * scale)) << x << "," << y;
    }
  }
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{size - 1, 0}}) EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0);
}

TEST_P(DesktopIconTest, ReachesFromNoseToEnginesAndFromWingTipToWingTip) {
  const auto [size, scale] = GetParam();
  const QImage icon = LoadIcon(size);
  int left = size, right = -1, top = size, bottom = -1;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      if (qAlpha(icon.pixel(x, y)) == 0) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, size - 1);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, size - 1);
  // The nose is the middle of the top row, two pixels of the drawing wide.
  for (int x = 0; x < size; ++x) {
    const bool nose = x >= size / 2 - scale && x < size / 2 + scale;
    EXPECT_EQ(qAlpha(icon.pixel(x, 0)), nose ? 255 : 0) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, DesktopIconTest,
                         ::testing::Values(IconCase{16, 1}, IconCase{24, 1}, IconCase{32, 1}, IconCase{48, 2},
                                           IconCase{64, 2}, IconCase{128, 4}, IconCase{256, 8}),
                         [](const ::testing::TestParamInfo<IconCase>& info) {
                           return "Size" + std::to_string(info.param.size);
                         });

TEST(DesktopIconsTest, ThirtyTwoPixelsAreTheShuttlePictureWithoutItsBackgroundAndShadow) {
  const auto picture = LoadAsset("shuttle.bmp");
  const QImage icon = LoadIcon(32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const TColor c = picture->Canvas.Pixel(x, y);
      const QRgb p = icon.pixel(x, y);
      if (c == kPictureTeal || c == clBlack) {
        EXPECT_EQ(qAlpha(p), 0) << x << "," << y;
      } else {
        EXPECT_EQ(qAlpha(p), 255) << x << "," << y;
        EXPECT_EQ(ColorOf(p), c) << x << "," << y;
      }
    }
  }
}

TEST(DesktopIconsTest, LargerSizesBlowUpTheirDrawingByWholeFactors) {
  const struct {
    int size, from;
  } cases[] = {{48, 24}, {64, 32}, {128, 32}, {256, 32}};
  for (const auto& [size, from] : cases) {
    const QImage icon = LoadIcon(size), drawing = LoadIcon(from);
    const int scale = size / from;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        ASSERT_EQ(icon.pixel(x, y), drawing.pixel(x / scale, y / scale)) << size << " px at " << x << "," << y;
      }
    }
  }
}

}  // namespace
