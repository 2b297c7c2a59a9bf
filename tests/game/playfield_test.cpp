// The scrolling ring: feeds, the rows the frame shows, the lap rule.
#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// A game running with nothing in the frame but the terrain.
class PlayfieldTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start();
    ParkEnemies();
    Player().Active = 0;  // no ship: nothing covers the terrain, nothing is lost to rock
  }
  static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
  // The frame must show, at window row y, map row MapRow - 2 - floor((y - s) / 16)
  // (s the pixels scrolled since the last feed), at the right pixel row of it.
  void ExpectFrameShowsRows(int32_t ringTop, int mapRow) {
    const int s = (16 - ringTop % 16) % 16;
    for (int y = 0; y < 432; ++y) {
      const int k = FloorDiv(y - s, 16);
      const int row = ((mapRow - 2 - k) % 400 + 400) % 400;
      const int pixelRow = y - s - 16 * k;
      for (int c : {0, 17, 29}) {
        const TColor want = TerrainPixel(TerrainMap[c * MapRows + row], 5, pixelRow);
        ASSERT_EQ(FrameBitmap->Canvas.Pixel(16 + 16 * c + 5, 16 + y), want)
            << "RingTop " << ringTop << " MapRow " << mapRow << " y " << y << " column " << c;
      }
    }
  }
};

TEST_F(PlayfieldTest, AFullLapKeepsTheRingInvariants) {
  int feeds = 0;
  for (int tick = 1; tick <= 3200; ++tick) {
    const int32_t ringTop = RingTop;
    const uint16_t mapRow = MapRow;
    Tick();
    ExpectFrameShowsRows(ringTop, mapRow);
    ASSERT_EQ(RingFeedY, ((RingTop - 16) % 448 + 448) % 448) << tick;
    ASSERT_EQ(RingTop % 2, 0);
    ASSERT_GE(RingTop, 0);
    ASSERT_LE(RingTop, 446);
    const bool fed = MapRow != mapRow;
    ASSERT_EQ(fed, tick % 8 == 0) << tick;  // a row every 8 ticks, the first on the 8th
    if (fed) {
      ++feeds;
      ASSERT_EQ(MapRow, (mapRow + 1) % 400);
      ASSERT_EQ(RingTop % 16, 0);
    }
    if (tick < 3200) {
      ASSERT_TRUE(W().Panel5->Visible()) << tick;
    }
  }
  EXPECT_EQ(feeds, 400);
  EXPECT_EQ(MapRow, 28);  // once round the map, past row 399 to row 0 and on
  // The lap took one ship's fuel.
  EXPECT_FALSE(W().Panel5->Visible());
  EXPECT_TRUE(W().Panel4->Visible());
  EXPECT_EQ(LapRows, 0);
  EXPECT_EQ(Beeps(), 1u);
}

TEST_F(PlayfieldTest, RingTopEighteenCopiesInTwoParts) {
  // Ring rows 18 to 447 fill frame rows 16 to 445, ring rows 0 and 1 the last two.
  RingTop = 18;
  RingFeedY = 2;
  BackRing->Canvas.SetPixel(7, 18, clRed);
  BackRing->Canvas.SetPixel(7, 447, clLime);
  BackRing->Canvas.SetPixel(7, 0, clBlue);
  BackRing->Canvas.SetPixel(7, 1, clYellow);
  BackRing->Canvas.SetPixel(7, 2, clWhite);
  GameProbe::ScrollPlayfield(W());
  EXPECT_EQ(FrameBitmap->Canvas.Pixel(23, 16), clRed);
  EXPECT_EQ(FrameBitmap->Canvas.Pixel(23, 445), clLime);
  EXPECT_EQ(FrameBitmap->Canvas.Pixel(23, 446), clBlue);
  EXPECT_EQ(FrameBitmap->Canvas.Pixel(23, 447), clYellow);
  EXPECT_NE(FrameBitmap->Canvas.Pixel(23, 448), clWhite);  // ring row 2 is the hidden band
  EXPECT_EQ(RingTop, 16);
  EXPECT_EQ(RingFeedY, 0);
}

TEST_F(PlayfieldTest, EachLapSpendsAReserveFromTheRightThenEndsTheGame) {
  TPanel* const order[4] = {W().Panel5, W().Panel4, W().Panel3, W().Panel2};
  for (int lap = 0; lap < 5; ++lap) {
    LapRows = 399;
    while (LapRows == 399) Tick();
    EXPECT_EQ(LapRows, 0);
    EXPECT_EQ(Beeps(), uint32_t(lap + 1));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(order[i]->Visible(), i > lap) << "lap " << lap << " panel " << i;
    EXPECT_EQ(GameRunning, lap < 4 ? 1 : 0);
  }
  // The fifth lap found no reserve: game over.
  EXPECT_TRUE(W().Panel6->Visible());
  EXPECT_EQ(W().Panel6->Caption(), "Game Over");
  EXPECT_EQ(W().Label2->Font.Color(), clWhite);
  EXPECT_EQ(Player().Active, 0);
  // The terrain stands still from now on.
  const int32_t ringTop = RingTop;
  Tick(20);
  EXPECT_EQ(RingTop, ringTop);
}

TEST_F(PlayfieldTest, NoFuelIsSpentOnTheVictoryFlight) {
  VictoryFlight = 1;
  LapRows = 399;
  Tick(8);
  EXPECT_EQ(LapRows, 400);  // counts on
  EXPECT_TRUE(W().Panel5->Visible());
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(PlayfieldTest, TerrainStandsStillWithoutAGame) {
  GameRunning = 0;
  Tick(40);
  EXPECT_EQ(RingTop, 16);
  EXPECT_EQ(MapRow, 28);
  ExpectFrameShowsRows(16, 28);
}

}  // namespace
