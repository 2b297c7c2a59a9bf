// Sprites into the frame: tile by tile, only tiles wholly inside it.
#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

class SpriteTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    frame_.SetSize(512, 464);
    frame_.Canvas.Brush.Color = kGround;
    frame_.Canvas.FillRect(Rect(0, 0, 512, 464));
  }
  // Whether frame pixel (x, y) was drawn on.
  bool Drawn(int x, int y) { return frame_.Canvas.Pixel(x, y) != kGround; }
  // Rows (or columns) of the frame with anything drawn.
  int DrawnRows() {
    int rows = 0;
    for (int y = 0; y < 464; ++y) {
      bool any = false;
      for (int x = 0; x < 512 && !any; ++x) any = Drawn(x, y);
      rows += any;
    }
    return rows;
  }
  static constexpr TColor kGround = 0x010203;
  TBitmap frame_;
};

TEST_F(SpriteTest, MothershipWaitingAboveShowsNothing) {
  // At (144, -192) only its lowest tile row is drawn, into the top margin.
  GameProbe::DrawSprite(W(), 3, 144, -192, frame_);
  EXPECT_EQ(DrawnRows(), 16);
  EXPECT_TRUE(Drawn(160 + 1, 0));
  for (int x = 0; x < 512; ++x) ASSERT_FALSE(Drawn(x, 16));
  EXPECT_EQ(frame_.Canvas.Pixel(160 + 1, 0), SpritePixel(226, 1, 0));  // first tile of the lowest row
  // One pixel lower, its lowest pixel row shows in the playfield.
  frame_.Canvas.FillRect(Rect(0, 0, 512, 464));
  GameProbe::DrawSprite(W(), 3, 144, -191, frame_);
  EXPECT_EQ(frame_.Canvas.Pixel(160 + 2, 16), SpritePixel(226, 2, 15));
  EXPECT_FALSE(Drawn(160 + 3, 17));
}

TEST_F(SpriteTest, ShapesCrossingTheSidesDrawWholeTilesOnly) {
  // X = -20: the left column at frame x -4 is skipped, the right one at 12
  // is drawn, 12 of its pixels inside the playfield.
  GameProbe::DrawSprite(W(), 1, -20, 100, frame_);
  EXPECT_EQ(frame_.Canvas.Pixel(12 + 1, 116), SpritePixel(17, 1, 0));
  EXPECT_FALSE(Drawn(11, 117));
  EXPECT_FALSE(Drawn(0, 117));
  // X = 470: the left column at frame 486 is drawn (10 pixels show), the
  // right one at 502 is skipped.
  GameProbe::DrawSprite(W(), 1, 470, 200, frame_);
  EXPECT_EQ(frame_.Canvas.Pixel(486 + 1, 216), SpritePixel(16, 1, 0));
  EXPECT_FALSE(Drawn(503, 217));
}

TEST_F(SpriteTest, FarOutsideOrUnknownDrawsNothing) {
  for (TPoint p : {Point(-33, 100), Point(481, 100), Point(100, -33), Point(100, 433), Point(INT32_MAX, INT32_MAX),
                   Point(INT32_MIN, INT32_MIN)}) {
    GameProbe::DrawSprite(W(), 1, p.X, p.Y, frame_);
  }
  GameProbe::DrawSprite(W(), 7, 100, 100, frame_);
  EXPECT_EQ(DrawnRows(), 0);
}

TEST_F(SpriteTest, LaterSlotsCoverEarlierOnes) {
  // Player under the mothership, escort over both, all at one place.
  ParkEnemies();
  Player() = {1, 0, 200, 200, 0, 0};
  Mother() = {1, 3, 200, 200, 0, 0};
  Slots[12] = {1, 0, 200, 200, 0, 0};
  GameProbe::DrawSlots(W());
  // Pixel (1, 0) of the escort's first tile (48) is not white: it wins.
  EXPECT_EQ(FrameBitmap->Canvas.Pixel(216 + 1, 216), SpritePixel(48, 1, 0));
  Slots[12].Active = 0;
  GameProbe::DrawSlots(W());
  EXPECT_EQ(FrameBitmap->Canvas.Pixel(216 + 1, 216), SpritePixel(50, 1, 0));
}

TEST_F(SpriteTest, EnemiesOfOneLookKeepTheirOwnRecords) {
  ShapeTable[1].Tiles[0] = uint8_t(ShapeTable[1].Tiles[0] + 4);
  EXPECT_EQ(ShapeTable[4].Tiles[0], 16);
  EXPECT_EQ(ShapeTable[6].Tiles[0], 16);
}

}  // namespace
