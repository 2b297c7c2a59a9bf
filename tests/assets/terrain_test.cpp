// The terrain tiles as the map puts them together: each region class stands
// apart from the others, and every pair of tiles the map sets side by side
// joins without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "game/Rei_10.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/random.h"
#include "tests/assets/asset_files.h"

namespace {

constexpr int kTile = 16;

struct Rgb {
  double r, g, b;
};

Rgb Add(Rgb a, Rgb b, double weight) { return {a.r + weight * b.r, a.g + weight * b.g, a.b + weight * b.b}; }
double Distance(Rgb a, Rgb b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// A region class and the share of its cells that show each of its tiles,
// from the draws that pick the variants.
struct RegionClass {
  const char* name;
  std::vector<std::pair<int, double>> tiles;
};

const RegionClass kClasses[] = {
    {"3", {{3, 1.0}}},
    {"8", {{8, 1.0}}},
    {"4", {{4, 1.0}}},
    {"1|2", {{1, 0.5}, {2, 0.5}}},    // Random(2) + 1
    {"6|9", {{6, 0.75}, {9, 0.25}}},  // 9 when Random(4) = 0
    {"5|10", {{5, 0.8}, {10, 0.2}}},  // 10 when Random(5) = 0
    {"6|7", {{7, 0.9}, {6, 0.1}}},    // 6 when Random(10) = 0
};

// Two tiles the map sets side by side: `first` left of or above `second`.
struct Join {
  int first, second;
  bool vertical;
  bool operator<(const Join& o) const {
    return std::tie(first, second, vertical) < std::tie(o.first, o.second, o.vertical);
  }
};

class TerrainTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sheet_ = LoadAsset("Orvel.bmp"); }
  static void TearDownTestSuite() { sheet_.reset(); }

  static Rgb Pixel(int tile, int x, int y) {
    const TColor c = sheet_->Canvas.Pixel(kTile * tile + x, y);
    return {double(c & 0xFF), double(c >> 8 & 0xFF), double(c >> 16 & 0xFF)};
  }
  static Rgb Mean(int tile) {
    Rgb sum{0, 0, 0};
    for (int y = 0; y < kTile; ++y) {
      for (int x = 0; x < kTile; ++x) sum = Add(sum, Pixel(tile, x, y), 1.0 / (kTile * kTile));
    }
    return sum;
  }
  // The colour a region of the class shows over a large area.
  static Rgb Mean(const RegionClass& c) {
    Rgb sum{0, 0, 0};
    for (const auto& [tile, share] : c.tiles) sum = Add(sum, Mean(tile), share);
    return sum;
  }
  // The mean colour step between line i of the join's first tile and line j
  // of its second, taken across the join: columns side by side, rows one
  // above the other.
  static double Step(const Join& join, int i, int j) {
    double sum = 0;
    for (int k = 0; k < kTile; ++k) {
      sum += join.vertical ? Distance(Pixel(join.first, k, i), Pixel(join.second, k, j))
                           : Distance(Pixel(join.first, i, k), Pixel(join.second, j, k));
    }
    return sum / kTile;
  }

  static inline std::unique_ptr<TBitmap> sheet_;
};

// The pairs of tiles that meet somewhere on the map. A higher row lies above
// a lower one, and row 0 comes in above row 399.
std::set<Join> JoinsOnTheMap() {
  using Rei_10::MapColumns, Rei_10::MapRows, Rei_10::TerrainMap;
  RandSeed = 0;
  Rei_10::GenerateTerrainMap();
  std::set<Join> joins;
  for (int c = 0; c < MapColumns; ++c) {
    for (int r = 0; r < MapRows; ++r) {
      const int here = TerrainMap[c * MapRows + r];
      if (c + 1 < MapColumns) joins.insert({here, TerrainMap[(c + 1) * MapRows + r], false});
      joins.insert({TerrainMap[c * MapRows + (r + 1) % MapRows], here, true});
    }
  }
  return joins;
}

TEST_F(TerrainTest, TilesSixAndSevenDifferClearly) { EXPECT_GE(Distance(Mean(6), Mean(7)), 30.0); }

TEST_F(TerrainTest, EveryRegionClassStandsApartFromEveryOther) {
  for (const RegionClass& a : kClasses) {
    for (const RegionClass& b : kClasses) {
      if (&a < &b) {
        EXPECT_GE(Distance(Mean(a), Mean(b)), 30.0) << a.name << " and " << b.name;
      }
    }
  }
}

// Where two tiles meet, the step from the first tile's last line to the
// second's first is compared with the steps between neighbouring lines
// inside: line i of the first tile against line i + 1 of the second, the two
// grounds meeting as they would if the edge lay there. A tile beside itself
// is thus compared with its own steps. The edge is one line of sixteen and
// may by chance be the strongest; a seam stands out beyond all of them.
TEST_F(TerrainTest, EveryPairTheMapPutsSideBySideJoinsWithoutASeam) {
  const std::set<Join> joins = JoinsOnTheMap();
  ASSERT_GT(joins.size(), 100u);
  for (const Join& join : joins) {
    double inside = 0;
    for (int i = 0; i + 1 < kTile; ++i) inside = std::max(inside, Step(join, i, i + 1));
    EXPECT_LE(Step(join, kTile - 1, 0), 1.2 * inside)
        << "tile " << join.first << (join.vertical ? " above " : " left of ") << "tile " << join.second;
  }
}

}  // namespace
