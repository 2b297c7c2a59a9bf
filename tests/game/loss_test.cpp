// Losing the ship: rock ahead, anything over its probe pixel, the one kill
// sequence with its game-over rule and explosion; and the winner's flight.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "platform/rtl/random.h"
#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// A game just started over a map without rock, the enemies out of play.
class LossTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start();
    ParkEnemies();
    std::fill(std::begin(TerrainMap), std::end(TerrainMap), 1);
  }
  // A live ship at (x, y).
  void PlaceShip(int32_t x, int32_t y) {
    Player().Active = 1;
    Player().X = x;
    Player().Y = y;
  }
  // Paints the playfield on the window one colour and draws with a copy pen,
  // so that what a step draws reads as its own colours.
  void FillWindow(TColor color) {
    W().Canvas.Brush.Color = color;
    W().Canvas.FillRect(Rect(0, 0, 480, 455));
    W().Canvas.Pen.Mode = pmCopy;
  }
  // No reserve ship left.
  void HideReserve() {
    for (TPanel* indicator : {W().Panel5, W().Panel4, W().Panel3, W().Panel2}) indicator->SetVisible(false);
  }
};

TEST_F(LossTest, RockTestsTheRowAheadInTheRingOfMapRows) {
  struct Case {
    uint16_t mapRow;
    int32_t x, y;
    int rockColumn, rockRow;
    bool lost;
  };
  const Case cases[] = {
      {3, 100, 400, 7, 377, true},  // column 116 div 16 = 7; row 3 - 416 div 16 = -23, in the ring 377
      {3, 100, 400, 7, 378, false},
      {3, 100, 400, 7, 376, false},
      {3, 100, 400, 6, 377, false},
      {3, 100, 400, 8, 377, false},
      {28, 240, 400, 16, 2, true},     // the ship as START leaves it: 256 div 16 = 16, 28 - 26
      {0, 100, 0, 7, 399, true},       // 16 div 16 = 1: row -1 is 399
      {10, 100, -17, 7, 10, true},     // -1 div 16 = 0
      {10, 100, -32, 7, 11, true},     // -16 div 16 = -1
      {399, 100, -96, 7, 4, true},     // -80 div 16 = -5: row 404 is 4
      {3, 100, 15984, 7, 203, true},   // 16000 div 16 = 1000: 3 - 1000 = -997 = 203 - 3 x 400
      {3, 100, INT32_MIN, 7, 130, true},  // -2147483632 div 16 = -134217727: 134217730 = 335544 x 400 + 130
  };
  for (const Case& c : cases) {
    std::fill(std::begin(TerrainMap), std::end(TerrainMap), 1);
    TerrainMap[c.rockColumn * MapRows + c.rockRow] = 8;
    MapRow = c.mapRow;
    PlaceShip(c.x, c.y);
    GameProbe::RockTest(W());
    EXPECT_EQ(Player().Active, c.lost ? 0 : 1) << "MapRow " << c.mapRow << " Y " << c.y << " rock " << c.rockColumn
                                                << "/" << c.rockRow;
  }
}

TEST_F(LossTest, RockTestColumnTruncatesTowardZero) {
  struct Case {
    int32_t x;  // the centre line is x + 16
    int rockColumn;
    bool lost;
  };
  const Case cases[] = {
      {-31, 0, true},  // -15 div 16 = 0
      {-16, 0, true},  // 0
      {-1, 0, true},   // 15
      {0, 0, false},   // 16 is column 1
      {0, 1, true},
      {463, 29, true},   // 479 div 16 = 29
      {448, 29, true},   // 464
      {447, 29, false},  // 463 is column 28
  };
  for (const Case& c : cases) {
    std::fill(std::begin(TerrainMap), std::end(TerrainMap), 1);
    for (int r = 0; r < MapRows; ++r) TerrainMap[c.rockColumn * MapRows + r] = 8;
    PlaceShip(c.x, 400);
    GameProbe::RockTest(W());
    EXPECT_EQ(Player().Active, c.lost ? 0 : 1) << "centre " << c.x + 16 << " rock column " << c.rockColumn;
  }
}

TEST_F(LossTest, NoRockOutsideTheMapsColumns) {
  std::fill(std::begin(TerrainMap), std::end(TerrainMap), 8);
  for (int32_t x : {-32, -33, -1000000, INT32_MIN, 464, 465, 1000000, INT32_MAX - 16, INT32_MAX}) {
    PlaceShip(x, 400);
    GameProbe::RockTest(W());
    EXPECT_EQ(Player().Active, 1) << x;
  }
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(LossTest, RockHarmsOnlyALiveShipInAGame) {
  std::fill(std::begin(TerrainMap), std::end(TerrainMap), 8);
  GameRunning = 0;
  GameProbe::RockTest(W());
  EXPECT_EQ(Player().Active, 1);
  GameRunning = 1;
  Player().Active = 0;
  GameProbe::RockTest(W());
  EXPECT_EQ(Beeps(), 0u);
  // The victory flight is no shelter.
  PlaceShip(240, -5000);
  VictoryFlight = 1;
  GameProbe::RockTest(W());
  EXPECT_EQ(Player().Active, 0);
  EXPECT_EQ(Beeps(), 1u);
}

TEST_F(LossTest, BeamTestReadsTheProbePixelInsideItsBounds) {
  struct Case {
    int32_t x, y;  // the probe is (x + 16, y + 12)
    TColor probe;
    bool lost;
  };
  const Case cases[] = {
      {208, 200, clTeal, false},  // the ship's own colour
      {208, 200, clRed, true},
      {208, 200, clTeal ^ 1, true},  // any other colour
      {208, 418, clRed, false},      // 430: not tested
      {208, 417, clRed, true},       // 429: tested (under the bar: no colour)
      {208, -12, clRed, false},      // 0
      {208, -11, clRed, true},       // 1
      {-16, 200, clRed, false},      // 0
      {-15, 200, clRed, true},       // 1
      {464, 200, clRed, false},      // 480
      {463, 200, clRed, true},       // 479
      {463, -11, clTeal, false},     // the last corner tested
      {-15, 417, clRed, true},
      {INT32_MAX, 200, clRed, false},
      {INT32_MIN, 200, clRed, false},
      {208, INT32_MAX, clRed, false},
      {208, INT32_MIN, clRed, false},
  };
  Mother().Active = 1;
  for (const Case& c : cases) {
    FillWindow(clRed);
    const int64_t px = int64_t(c.x) + 16, py = int64_t(c.y) + 12;
    if (0 <= px && px < 480 && 0 <= py && py < 455) W().Canvas.SetPixel(int32_t(px), int32_t(py), c.probe);
    PlaceShip(c.x, c.y);
    GameProbe::BeamHitTest(W());
    EXPECT_EQ(Player().Active, c.lost ? 0 : 1) << "probe " << px << ", " << py;
  }
}

TEST_F(LossTest, AProbeUnderAShownPanelIsAHit) {
  // Probe (240, 120) lies where Panel6 stands, (121, 104) to (359, 145).
  Mother().Active = 1;
  FillWindow(clTeal);
  PlaceShip(224, 108);
  GameProbe::BeamHitTest(W());
  EXPECT_EQ(Player().Active, 1);
  W().Panel6->SetVisible(true);
  GameProbe::BeamHitTest(W());
  EXPECT_EQ(Player().Active, 0);
}

TEST_F(LossTest, BeamTestNeedsTheShipTheMothershipAndNoVictory) {
  struct Case {
    const char* name;
    uint8_t alive, mother, victory, running;
    bool lost;
  };
  const Case cases[] = {
      {"all present", 1, 1, 0, 1, true},
      {"no game: still tested", 1, 1, 0, 0, true},
      {"no mothership", 1, 0, 0, 1, false},
      {"victory flight", 1, 1, 1, 1, false},
      {"ship lost", 0, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    FillWindow(clRed);
    PlaceShip(208, 200);
    Player().Active = c.alive;
    Mother().Active = c.mother;
    VictoryFlight = c.victory;
    GameRunning = c.running;
    const uint32_t beeps = Beeps();
    GameProbe::BeamHitTest(W());
    EXPECT_EQ(Beeps() - beeps, c.lost ? 1u : 0u) << c.name;
  }
}

TEST_F(LossTest, KillPlayerEndsTheGameOnlyWithPanel2Hidden) {
  struct Case {
    bool shown[4];  // Panel2 to Panel5
    bool over;
  };
  const Case cases[] = {
      {{true, true, true, true}, false},
      {{true, false, false, false}, false},
      {{false, false, false, false}, true},
      {{false, false, false, true}, true},  // only Panel2 counts
  };
  for (const Case& c : cases) {
    Start();
    TPanel* const panels[4] = {W().Panel2, W().Panel3, W().Panel4, W().Panel5};
    for (int i = 0; i < 4; ++i) panels[i]->SetVisible(c.shown[i]);
    const uint32_t beeps = Beeps();
    GameProbe::KillPlayer(W());
    EXPECT_EQ(Beeps() - beeps, 1u);
    EXPECT_EQ(Player().Active, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panels[i]->Visible(), c.shown[i]);  // no reserve is spent
    EXPECT_EQ(GameRunning, c.over ? 0 : 1);
    EXPECT_EQ(W().Panel6->Visible(), c.over);
    EXPECT_EQ(W().Panel6->Caption(), "Game Over");
    EXPECT_EQ(W().Label2->Font.Color(), c.over ? clWhite : clRed);
  }
}

TEST_F(LossTest, ALossAfterTheVictoryShowsTheWinnersCaption) {
  HideReserve();
  W().Panel6->SetCaption("YOU ARE WINNER!!");
  VictoryFlight = 1;
  GameProbe::KillPlayer(W());
  EXPECT_TRUE(W().Panel6->Visible());
  EXPECT_EQ(W().Panel6->Caption(), "YOU ARE WINNER!!");
}

TEST_F(LossTest, TheExplosionIsAStarAroundTheShipsCentre) {
  // Red rays reach at most 59 pixels each way, the yellow ones drawn over
  // them 29; the yellow rays start at the centre.
  for (uint32_t seed : {0u, 1u, 77u}) {
    FillWindow(clBlack);
    PlaceShip(200, 150);  // centre (216, 166)
    W().Canvas.Pen.Width = 3;
    RandSeed = seed;
    GameProbe::KillPlayer(W());
    EXPECT_EQ(W().Canvas.Pen.Width, 1);
    EXPECT_EQ(W().Canvas.Pixel(216, 166), clYellow) << seed;
    bool quarter[2][2] = {};
    int farRed = 0;
    for (int y = 0; y < 425; ++y) {
      for (int x = 0; x < 480; ++x) {
        const TColor p = W().Canvas.Pixel(x, y);
        if (p == clBlack) continue;
        const int dx = x - 216, dy = y - 166;
        ASSERT_TRUE(p == clRed || p == clYellow) << x << ", " << y;
        ASSERT_LE(std::max(std::abs(dx), std::abs(dy)), p == clRed ? 59 : 29) << x << ", " << y;
        if (dx != 0 && dy != 0) quarter[dx > 0][dy > 0] = true;
        if (p == clRed && std::max(std::abs(dx), std::abs(dy)) > 29) ++farRed;
      }
    }
    EXPECT_TRUE(quarter[0][0] && quarter[0][1] && quarter[1][0] && quarter[1][1]) << seed;
    EXPECT_GT(farRed, 0) << seed;
  }
}

TEST_F(LossTest, AnExplosionOffTheWindowIsClipped) {
  FillWindow(clBlack);
  const std::vector<uint32_t> before = W().Canvas.Target().pixels;
  PlaceShip(200, -100000);  // far above, on the winner's flight
  GameProbe::KillPlayer(W());
  EXPECT_EQ(W().Canvas.Target().pixels, before);
  // Wherever its rays end up, they stay inside the window's buffer.
  PlaceShip(INT32_MAX, INT32_MIN);
  GameProbe::KillPlayer(W());
  PlaceShip(-16, -16);  // centre on the window's corner
  GameProbe::KillPlayer(W());
  EXPECT_EQ(W().Canvas.Pixel(0, 0), clYellow);
}

TEST_F(LossTest, OnlyTheFirstLossOfATickCounts) {
  // All five enemies over the ship at X 240 (the jitter keeps them within
  // 237 to 243, inside both the ramming and the laser window), Phase 0, so
  // that enemy e stands at (Descent + e) div 2. The ship at (240, 400) has
  // its nose under map row 28 - 26 = 2 of column 16.
  struct Case {
    const char* name;
    bool rock;
    int32_t descent;
    bool lost;
  };
  const Case cases[] = {
      {"rock, ramming and laser", true, 790, true},  // Y 395 to 397: centre 416 inside, above 400
      {"ramming and laser", false, 790, true},
      {"rock and ramming", true, 800, true},  // Y 400 to 402: inside, not above the ship
      {"rock and laser", true, 400, true},    // Y 200 to 202: fires, no contact
      {"ramming", false, 800, true},
      {"laser", false, 400, true},
      {"rock", true, -200, true},  // Y -100: neither
      {"nothing", false, -200, false},
  };
  for (const Case& c : cases) {
    Start();
    std::fill(std::begin(TerrainMap), std::end(TerrainMap), 1);
    if (c.rock) TerrainMap[16 * MapRows + 2] = 8;
    Descent = c.descent;
    for (int e = 0; e < 5; ++e) {
      Enemy(e).X = 240;
      Enemy(e).Phase = 0;
    }
    const uint32_t beeps = Beeps();
    Tick();
    EXPECT_EQ(Beeps() - beeps, c.lost ? 1u : 0u) << c.name;
    EXPECT_EQ(Player().Active, c.lost ? 0 : 1) << c.name;
    EXPECT_EQ(GameRunning, 1) << c.name;
    EXPECT_TRUE(W().Panel5->Visible()) << c.name;
  }
}

TEST_F(LossTest, TheWinnerClimbsWithTheEscortsInAnArrowhead) {
  PlaceShip(224, 400);
  VictoryFlight = 1;
  Tick(10);
  EXPECT_EQ(Player().X, 224);
  EXPECT_EQ(Player().Y, 360);  // 400 - 10 x 4
  const int32_t want[5][2] = {{192, 424}, {256, 424}, {160, 488}, {224, 488}, {288, 488}};
  for (int i = 0; i < 5; ++i) {
    const TSlot& escort = Slots[FirstEscortSlot + i];
    EXPECT_EQ(escort.Active, 1) << i;
    EXPECT_EQ(escort.X, want[i][0]) << i;
    EXPECT_EQ(escort.Y, want[i][1]) << i;
  }
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(LossTest, TheFormationFliesOnWithoutTheShipAndWrapsLike32Bits) {
  struct Case {
    int32_t y, wantY, wantNear, wantFar;  // the ship before and after, the escorts 64 and 128 below
  };
  const Case cases[] = {
      {-1000, -1004, -940, -876},
      {INT32_MIN + 4, INT32_MIN, INT32_MIN + 64, INT32_MIN + 128},
      // -2^31 + 2 - 4 wraps to 2^31 - 2; + 64 and + 128 wrap back to -2^31 + 62 and + 126.
      {INT32_MIN + 2, 2147483646, -2147483586, -2147483522},
  };
  for (const Case& c : cases) {
    Player().Active = 0;
    Player().X = 224;
    Player().Y = c.y;
    for (int s = FirstEscortSlot; s <= LastEscortSlot; ++s) Slots[s].Active = 0;
    GameProbe::VictoryFormation(W());
    EXPECT_EQ(Player().Active, 0);
    EXPECT_EQ(Player().Y, c.wantY);
    const int32_t wantY[5] = {c.wantNear, c.wantNear, c.wantFar, c.wantFar, c.wantFar};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Slots[FirstEscortSlot + i].Active, 1);
      EXPECT_EQ(Slots[FirstEscortSlot + i].Y, wantY[i]) << c.y << " escort " << i;
    }
  }
}

TEST_F(LossTest, TheFlightRunsOnAcrossTheWrap) {
  PlaceShip(224, INT32_MIN + 6);
  VictoryFlight = 1;
  Tick(3);
  EXPECT_EQ(Player().Y, 2147483642);  // -2^31 + 6 - 12 wraps to 2^31 - 6
}

}  // namespace
