// One tile into a bitmap: terrain opaque, sprites with pure white transparent.
#include <unistd.h>

#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

class PutTileTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    dest_.SetSize(40, 40);
    dest_.Canvas.Brush.Color = kGround;
    dest_.Canvas.FillRect(Rect(0, 0, 40, 40));
  }
  TColor At(int x, int y) { return dest_.Canvas.Pixel(x, y); }
  static constexpr TColor kGround = 0x123456;
  TBitmap dest_;
};

TEST_F(PutTileTest, TileZeroDrawsNothing) {
  GameProbe::PutTile(W(), 0, 4, 4, dest_);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(At(x, y), kGround);
}

TEST_F(PutTileTest, TerrainTilesAreCopiedOpaque) {
  for (uint8_t n : {1, 8, 15}) {
    GameProbe::PutTile(W(), n, 5, 7, dest_);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(At(5 + x, 7 + y), TerrainPixel(n, x, y)) << int(n);
    EXPECT_EQ(At(4, 7), kGround);
    EXPECT_EQ(At(21, 22), kGround);
  }
  EXPECT_EQ(dest_.Canvas.CopyMode, SRCCOPY);
}

TEST_F(PutTileTest, TileFifteenKeepsItsWhite) {
  // White is an ordinary colour below tile 16.
  TileSheet->Canvas.SetPixel(16 * 15 + 2, 3, clWhite);
  GameProbe::PutTile(W(), 15, 0, 0, dest_);
  EXPECT_EQ(At(2, 3), clWhite);
}

TEST_F(PutTileTest, SpriteTilesLeaveTheDestinationUnderWhite) {
  for (uint8_t n : {16, 49, 238}) {
    dest_.Canvas.FillRect(Rect(0, 0, 40, 40));
    GameProbe::PutTile(W(), n, 10, 10, dest_);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        TColor want = SpriteWhite(x, y) ? kGround : SpritePixel(n, x, y);
        if (n == 49 && x == 0 && y == 12) want = clTeal;  // the probe pixel
        ASSERT_EQ(At(10 + x, 10 + y), want) << int(n) << " " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(dest_.Canvas.CopyMode, SRCAND);  // left as the last pass set it
}

TEST_F(PutTileTest, OnlyExactWhiteIsTransparent) {
  // Tile 17 gets an almost white pixel and a pure white one; the mask is
  // built again from the sheet as loaded.
  const auto folder = std::filesystem::temp_directory_path() / ("orvel_near_white_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  TileSheet->Canvas.SetPixel(16 + 1, 16, 0xFEFFFF);
  TileSheet->Canvas.SetPixel(16 + 2, 16, clWhite);
  TileSheet->SaveToFile((folder / "Orvel.bmp").string());
  std::filesystem::current_path(folder);
  GameProbe::LoadTileSheet(W());
  GameProbe::PutTile(W(), 17, 0, 0, dest_);
  EXPECT_EQ(At(1, 0), 0xFEFFFFu);
  EXPECT_EQ(At(2, 0), kGround);
  EXPECT_EQ(At(3, 0), SpritePixel(17, 3, 0));
  std::filesystem::current_path(savedDirectory_);
  std::filesystem::remove_all(folder);
}

TEST_F(PutTileTest, LaterSpriteWinsWhereItIsNotWhite) {
  GameProbe::PutTile(W(), 20, 0, 0, dest_);
  GameProbe::PutTile(W(), 21, 0, 0, dest_);
  EXPECT_EQ(At(1, 0), SpritePixel(21, 1, 0));
  EXPECT_EQ(At(0, 0), kGround);  // white in both
}

TEST_F(PutTileTest, AtTheBitmapsEdgesOnlyTheInsideIsDrawn) {
  GameProbe::PutTile(W(), 3, -8, 32, dest_);  // half out left, half out below
  EXPECT_EQ(At(0, 32), TerrainPixel(3, 8, 0));
  EXPECT_EQ(At(7, 39), TerrainPixel(3, 15, 7));
  EXPECT_EQ(At(8, 32), kGround);
  GameProbe::PutTile(W(), 40, 1000000, -1000000, dest_);  // nowhere near: nothing
}

TEST_F(PutTileTest, SmallSheetReadsNothingOutsideIt) {
  // A 20 x 20 sheet: the mask beyond it stays black, so tiles beyond it draw
  // nothing; tile 1 is cut to the sheet's columns 16 to 19.
  const auto folder = std::filesystem::temp_directory_path() / ("orvel_small_sheet_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  TBitmap small;
  small.SetSize(20, 20);
  small.Canvas.CopyRect(Rect(0, 0, 20, 20), TileSheet->Canvas, Rect(0, 0, 20, 20));
  small.SaveToFile((folder / "Orvel.bmp").string());
  std::filesystem::current_path(folder);
  GameProbe::LoadTileSheet(W());
  EXPECT_EQ(TileSheet->Width(), 20);
  for (uint8_t n : {0x0F, 0x12, 0x31, 0xEE, 0xFF}) GameProbe::PutTile(W(), n, 0, 0, dest_);
  EXPECT_EQ(At(0, 0), kGround);
  EXPECT_EQ(At(5, 9), kGround);
  GameProbe::PutTile(W(), 1, 0, 0, dest_);
  EXPECT_EQ(At(3, 3), TerrainPixel(1, 3, 3));
  EXPECT_EQ(At(4, 3), kGround);
  std::filesystem::current_path(savedDirectory_);
  std::filesystem::remove_all(folder);
}

}  // namespace
