// The terrain map: tile counts, the first row, the rock massifs and the draws
// it takes from the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "game/Rei_10.h"
#include "platform/rtl/random.h"

namespace {

using Rei_10::TerrainMap;

// Map size in cells.
constexpr int Columns = 30;
// Cells lie column after column, so Rows is also the stride in tileAt: column 2, row 5 is index 2
// * 400 + 5 = 805.
constexpr int Rows = 400;

// Generates the map from the seed the program starts with.
class TerrainMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The generator's state is global, so it is set before each map. SetUp leaves RandSeed as the
    // map left it, and two tests below start from that state.
    RandSeed = 0;
    Rei_10::GenerateTerrainMap();
  }
};

// The tile of column c, row r.
uint8_t tileAt(int column, int row) { return TerrainMap[column * Rows + row]; }

TEST_F(TerrainMapTest, TileCountsMatchTheFixedMap) {
  // The counts add up to 12000, which is 30 * 400, so a tile that changes kind shifts two entries.
  // Tile 0 must not occur: no cell stays unfilled.
  const std::array<int, 11> expected = {0, 976, 985, 689, 635, 1563, 2215, 2685, 1175, 695, 382};
  // One counter for each uint8_t value, so a wrong tile is counted and reported instead of
  // indexing past the end.
  std::array<int, 256> counts{};
  for (uint8_t tile : TerrainMap) ++counts[tile];
  for (int tile = 0; tile < 256; ++tile) {
    const int want = tile < 11 ? expected[tile] : 0;
    EXPECT_EQ(counts[tile], want) << "tile " << tile;
  }
}

TEST_F(TerrainMapTest, FirstRowVariants) {
  const std::array<uint8_t, Columns> expected = {1, 1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1,
                                                 1, 2, 1, 2, 1, 2, 2, 2, 1, 1, 1, 1, 1, 2, 1};
  for (int column = 0; column < Columns; ++column)
    EXPECT_EQ(tileAt(column, 0), expected[column]) << "column " << column;
}

// First and last row, inclusive, of a stretch of rock in one column.
using RockRun = std::pair<int, int>;

TEST_F(TerrainMapTest, RockLiesExactlyWhereTheMassifsAre) {
  // The run lengths add up to 1175, the count of tile 8 expected above, so the two tables must
  // change together.
  const std::array<std::vector<RockRun>, Columns> expected = {{
      {{107, 134}, {205, 215}},              // 0
      {{109, 137}, {203, 211}},              // 1
      {{111, 144}, {202, 210}},              // 2
      {{112, 149}, {197, 209}},              // 3
      {{126, 154}, {194, 208}},              // 4
      {{140, 157}, {191, 207}},              // 5
      {{142, 162}, {188, 199}},              // 6
      {{145, 167}, {184, 197}},              // 7
      {{156, 194}},                          // 8
      {{158, 191}},                          // 9
      {{159, 188}},                          // 10
      {{161, 186}},                          // 11
      {{164, 184}},                          // 12
      {{171, 183}},                          // 13
      {},                                    // 14
      {},                                    // 15
      {},                                    // 16
      {{183, 194}},                          // 17
      {{161, 199}},                          // 18
      {{160, 202}},                          // 19
      {{157, 204}},                          // 20
      {{155, 214}},                          // 21
      {{151, 179}, {186, 216}},              // 22
      {{146, 167}, {196, 218}},              // 23
      {{144, 161}, {200, 220}},              // 24
      {{143, 158}, {203, 224}, {235, 241}},  // 25
      {{142, 155}, {207, 252}},              // 26
      {{141, 153}, {208, 261}, {265, 275}},  // 27
      {{140, 151}, {209, 277}},              // 28
      {{139, 150}, {210, 279}},              // 29
  }};
  for (int column = 0; column < Columns; ++column) {
    std::vector<RockRun> found;
    for (int row = 0; row < Rows; ++row) {
      if (tileAt(column, row) != 8) continue;
      // A rock cell extends the last run only when it directly follows it. In column 25, row 203
      // comes after 158, so it opens a second run. The empty check must come first, as back()
      // needs an element.
      if (!found.empty() && found.back().second == row - 1)
        found.back().second = row;
      else
        found.emplace_back(row, row);
    }
    EXPECT_EQ(found, expected[column]) << "column " << column;
  }
}

TEST_F(TerrainMapTest, DrawsOncePerVariantCell) {
  // Saved before the reset below, which would otherwise overwrite the state to compare.
  const uint32_t afterMap = RandSeed;
  RandSeed = 0;
  // The results are dropped, as only the state left behind counts. There are fewer draws than the
  // 12000 cells, so some cells take none.
  for (int draw = 0; draw < 9501; ++draw) Random(1);
  EXPECT_EQ(afterMap, RandSeed);
}

TEST_F(TerrainMapTest, GeneratorThenGivesTheStartUpEnemyPlacement) {
  const std::array<int32_t, 5> heights = {-64, -99, -29, -75, -57};
  const std::array<uint32_t, 5> phases = {20, 9, 9, 0, 8};
  // Continues from the state after the map without reseeding. Height comes before phase for each
  // enemy; swapping them would hand each the other's draw.
  for (int enemy = 0; enemy < 5; ++enemy) {
    // The cast comes before the minus so that a draw of 64 becomes a signed -64.
    EXPECT_EQ(-static_cast<int32_t>(Random(100)), heights[enemy]) << "enemy " << enemy;
    EXPECT_EQ(Random(21), phases[enemy]) << "enemy " << enemy;
  }
}

TEST_F(TerrainMapTest, SameSeedGivesTheSameMap) {
  std::array<uint8_t, Columns * Rows> first;
  std::copy(std::begin(TerrainMap), std::end(TerrainMap), first.begin());
  // Clearing forces the second run to write each cell again; otherwise a skipped one would still
  // match its old value.
  std::fill(std::begin(TerrainMap), std::end(TerrainMap), uint8_t{0});
  RandSeed = 0;
  Rei_10::GenerateTerrainMap();
  EXPECT_TRUE(std::equal(first.begin(), first.end(), std::begin(TerrainMap)));
}

}  // namespace
