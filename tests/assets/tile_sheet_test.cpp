// The tile sheet: tile places, transparency, the shuttle's probe pixel,
// the armour's nested squares and the mothership's outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/graphics/bitmap.h"
#include "tests/assets/asset_files.h"

namespace {

constexpr int kTile = 16;

// A sprite's block of the sheet: its top-left pixel and size.
struct Block {
  const char* name;
  int x, y, width, height;
};

// The enemy blocks by first tile t, the shuttle at tile 48, the mothership at tile 50.
constexpr Block Armour(int t) { return {"armour", kTile * (t % 16), kTile * (t / 16), 32, 32}; }
constexpr Block kShuttle = {"shuttle", 0, 48, 32, 32};
constexpr Block kMothership = {"mothership", 32, 48, 208, 192};
// The sprites framed by a transparent border (the shuttle's wings span its block).
constexpr Block kFramedSprites[] = {Armour(16), Armour(18), Armour(20), Armour(22), Armour(24),
                                    Armour(26), Armour(28), Armour(30), kMothership};

class TileSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sheet_ = LoadAsset("Orvel.bmp"); }
  static void TearDownTestSuite() { sheet_.reset(); }

  static TColor At(int x, int y) { return sheet_->Canvas.Pixel(x, y); }
  static bool White(int x, int y) { return At(x, y) == clWhite; }
  // A pixel of the mothership's picture, counted from its top-left corner.
  static bool MothershipBody(int sx, int sy) { return !White(kMothership.x + sx, kMothership.y + sy); }
  // The number of pixels of a block that are not transparent.
  static int Opaque(const Block& b) {
    int n = 0;
    for (int y = b.y; y < b.y + b.height; ++y) {
      for (int x = b.x; x < b.x + b.width; ++x) n += !White(x, y);
    }
    return n;
  }

  static inline std::unique_ptr<TBitmap> sheet_;
};

TEST_F(TileSheetTest, IsA24BitPictureOf256By256) {
  EXPECT_EQ(sheet_->Width(), 256);
  EXPECT_EQ(sheet_->Height(), 256);
  EXPECT_EQ(BmpBitsPerPixel("Orvel.bmp"), 24);
}

TEST_F(TileSheetTest, ShuttleProbePixelIsExactlyTeal) {
  // Pixel (16, 12) of the shuttle, (0, 12) of tile 49.
  EXPECT_EQ(At(16, 60), TColor(0x808000));
  EXPECT_EQ(At(16, 60), RGB(0, 128, 128));
}

TEST_F(TileSheetTest, OpaqueTilesHoldNoPureWhite) {
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < 16 * kTile; ++x) ASSERT_FALSE(White(x, y)) << "tile " << x / kTile << " at " << x << "," << y;
  }
}

TEST_F(TileSheetTest, RockLooksReddishBrown) {
  long red = 0, green = 0, blue = 0;
  for (int y = 0; y < kTile; ++y) {
    for (int x = 8 * kTile; x < 9 * kTile; ++x) {
      const TColor c = At(x, y);
      red += c & 0xFF;
      green += c >> 8 & 0xFF;
      blue += c >> 16 & 0xFF;
    }
  }
  EXPECT_GT(red, green * 3 / 2);
  EXPECT_GT(green, blue);
}

TEST_F(TileSheetTest, ArmourAndMothershipHaveATransparentFrame) {
  for (const Block& b : kFramedSprites) {
    SCOPED_TRACE(::testing::Message() << b.name << " at " << b.x << "," << b.y);
    for (int x = b.x; x < b.x + b.width; ++x) {
      ASSERT_TRUE(White(x, b.y));
      ASSERT_TRUE(White(x, b.y + b.height - 1));
    }
    for (int y = b.y; y < b.y + b.height; ++y) {
      ASSERT_TRUE(White(b.x, y));
      ASSERT_TRUE(White(b.x + b.width - 1, y));
    }
  }
}

TEST_F(TileSheetTest, ShuttleHasTransparentCorners) {
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}}) {
    EXPECT_TRUE(White(kShuttle.x + x, kShuttle.y + y)) << x << "," << y;
  }
}

TEST_F(TileSheetTest, EveryArmourAndShuttleTileShowsSomethingAndLetsTheGroundThrough) {
  for (int n : {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 64, 65}) {
    const Block tile = {"tile", kTile * (n % 16), kTile * (n / 16), kTile, kTile};
    const int opaque = Opaque(tile);
    EXPECT_GT(opaque, 0) << "tile " << n;
    EXPECT_LT(opaque, kTile * kTile) << "tile " << n;
  }
}

TEST_F(TileSheetTest, TilesOutsideTheSpritesAreAllWhite) {
  for (int n = 16; n < 256; ++n) {
    const int col = n % 16, row = n / 16;
    const bool armour = row == 1 || row == 2;
    const bool shuttle = (row == 3 || row == 4) && col <= 1;
    const bool mothership = row >= 3 && row <= 14 && col >= 2 && col <= 14;
    if (armour || shuttle || mothership) continue;
    EXPECT_EQ(Opaque({"tile", kTile * col, kTile * row, kTile, kTile}), 0) << "tile " << n;
  }
}

// An enemy's armour: a centred square per shell, from four shells (t) down to one (t + 12).
class ArmourTest : public TileSheetTest, public ::testing::WithParamInterface<int> {};

TEST_P(ArmourTest, EachShellIsASolidSquareAroundTheNext) {
  int previousSide = 0;
  for (int shells = 4; shells >= 1; --shells) {
    const Block b = Armour(GetParam() + 4 * (4 - shells));
    SCOPED_TRACE(::testing::Message() << shells << " shells at " << b.x << "," << b.y);
    int left = 32, right = -1, top = 32, bottom = -1;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (White(b.x + x, b.y + y)) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    const int side = right - left + 1;
    // A square centred in the block, and solid: nothing inside it is transparent.
    EXPECT_EQ(bottom - top + 1, side);
    EXPECT_EQ(left + right, 31);
    EXPECT_EQ(top + bottom, 31);
    EXPECT_EQ(Opaque(b), side * side);
    // Losing a shell takes away a whole ring, not just a pixel or two.
    if (shells < 4) {
      EXPECT_LE(side, previousSide - 4);
    }
    previousSide = side;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLooks, ArmourTest, ::testing::Values(16, 18),
                         [](const ::testing::TestParamInfo<int>& info) { return "FromTile" + std::to_string(info.param); });

TEST_F(TileSheetTest, TheTwoArmourLooksDiffer) {
  for (int t : {16, 20, 24, 28}) {
    const Block a = Armour(t), b = Armour(t + 2);
    int differing = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) differing += At(a.x + x, a.y + y) != At(b.x + x, b.y + y);
    }
    EXPECT_GT(differing, Opaque(a) / 2) << "t = " << t;
  }
}

// The sixteen beam apexes, relative to the mothership's top-left corner.
struct Apex {
  int x, y;
};
constexpr Apex kApexes[] = {{71, 10},  {114, 4},   {157, 14}, {176, 33}, {196, 55}, {206, 85},
                            {199, 116}, {180, 142}, {158, 166}, {103, 174}, {53, 161}, {36, 136},
                            {20, 107},  {18, 75},   {30, 47},  {51, 27}};

TEST_F(TileSheetTest, BeamApexesLieOnTheMothershipsOutline) {
  for (const Apex& a : kApexes) {
    SCOPED_TRACE(::testing::Message() << "apex " << a.x << "," << a.y);
    EXPECT_TRUE(MothershipBody(a.x, a.y));
    bool whiteNeighbour = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) whiteNeighbour |= (dx || dy) && !MothershipBody(a.x + dx, a.y + dy);
    }
    EXPECT_TRUE(whiteNeighbour);
  }
}

TEST_F(TileSheetTest, HitMarkLiesOnTheMothershipsBody) {
  // The red disc of a hit: centre (111, 67), 20 pixels across.
  for (int y = 57; y < 77; ++y) {
    for (int x = 101; x < 121; ++x) {
      if ((x - 111) * (x - 111) + (y - 67) * (y - 67) <= 100) {
        EXPECT_TRUE(MothershipBody(x, y)) << x << "," << y;
      }
    }
  }
}

TEST_F(TileSheetTest, ExplosionCentresLieOnTheMothershipsBody) {
  for (int u = 7; u <= 13; ++u) {
    for (int v = 7; v <= 11; ++v) EXPECT_TRUE(MothershipBody(10 * u, 10 * v)) << u << "," << v;
  }
  EXPECT_TRUE(MothershipBody(140, 120));
}

}  // namespace
