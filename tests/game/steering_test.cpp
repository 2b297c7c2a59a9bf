// Steering by the pointer, and the right button bringing the next ship.
#include <climits>
#include <cstdint>

#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// A game just started: the ship at (240, 400), four reserve ships shown.
class SteeringTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start();
  }
  // The pointer moves to (x, y).
  void Move(int x, int y) { W().FormMouseMove(nullptr, 0, x, y); }
  // A mouse button goes down; the pointer position plays no part.
  void Press(TMouseButton button, int x = 0, int y = 0) { W().FormMouseDown(nullptr, button, 0, x, y); }
  // Which of Panel5, Panel4, Panel3, Panel2 are shown, as "1" or "0" each.
  std::string Reserve() {
    std::string shown;
    for (TPanel* indicator : {W().Panel5, W().Panel4, W().Panel3, W().Panel2}) {
      shown += indicator->Visible() ? '1' : '0';
    }
    return shown;
  }
};

// One mouse movement: the ship, the pointer, where the ship must be after.
struct SteerCase {
  int32_t x, y;
  int mx, my;
  int32_t wantX, wantY;
};

TEST_F(SteeringTest, EachMoveClosesAnEighthOfTheDistance) {
  const SteerCase cases[] = {
      {100, 400, 200, 400, 110, 400},  // dx = 116 - 200 = -84, -84 div 8 = -10
      {100, 400, 0, 400, 86, 400},     // dx = 116, 116 div 8 = 14
      {100, 100, 116, 180, 100, 110},  // dy = -80, -80 div 8 = -10
      {100, 100, 116, 20, 100, 90},    // dy = 80
      // Seven pixels short rests, eight moves by one; the nose (Y) likewise.
      {100, 100, 123, 107, 100, 100},  // dx = -7, dy = -7
      {100, 100, 109, 93, 100, 100},   // dx = 7, dy = 7
      {100, 100, 124, 108, 101, 101},  // dx = -8, dy = -8
      {100, 100, 108, 92, 99, 99},     // dx = 8, dy = 8
      {100, 100, 117, 101, 100, 100},  // dx = -1, dy = -1
      // A pointer far outside the window.
      {100, 400, 1000000, 1000000, 125085, 125350},     // -999884 div 8 = -124985; -999600 div 8 = -124950
      {100, 400, -1000000, -1000000, -124914, -124650},  // 1000116 div 8 = 125014; 1000400 div 8 = 125050
      // dx = 116 - 2147483647 = -2147483531, div 8 = -268435441;
      // dy = 400 - 2147483647 = -2147483247, div 8 = -268435405.
      {100, 400, INT_MAX, INT_MAX, 268435541, 268435805},
      // dx = 116 + 2147483648 = 2147483764, div 8 = 268435470;
      // dy = 400 + 2147483648 = 2147484048, div 8 = 268435506.
      {100, 400, INT_MIN, INT_MIN, -268435370, -268435106},
      // The distance itself lies outside 32 bits: dx = 2147483643 + 2147483648
      // = 4294967291, div 8 = 536870911; dy = -2147483648 - 2147483647
      // = -4294967295, div 8 = -536870911.
      {2147483627, INT_MIN, INT_MIN, INT_MAX, 1610612716, -1610612737},
  };
  for (const SteerCase& c : cases) {
    Player().X = c.x;
    Player().Y = c.y;
    Move(c.mx, c.my);
    EXPECT_EQ(Player().X, c.wantX) << c.x << " to " << c.mx;
    EXPECT_EQ(Player().Y, c.wantY) << c.y << " to " << c.my;
  }
}

TEST_F(SteeringTest, TheShipComesToRestSevenPixelsShort) {
  Player().X = 100;
  for (int i = 0; i < 100; ++i) Move(200, 400);
  // The centre closes 84, 74, 65, 57, 50, 44, 39, 35, 31, 28, 25, 22, 20, 18,
  // 16, 14, 13, 12, 11, 10, 9, 8 and stops 7 short: 193, X 177.
  EXPECT_EQ(Player().X, 177);
  EXPECT_EQ(Player().Y, 400);
}

TEST_F(SteeringTest, TheShipMovesOnlyWhileAGameRunsAndNoVictoryIsFlown) {
  struct Case {
    const char* name;
    uint8_t running, victory, alive;
    bool moves;
  };
  const Case cases[] = {
      {"playing", 1, 0, 1, true},
      {"lost, waiting for the next ship", 1, 0, 0, true},
      {"demonstration or game over", 0, 0, 0, false},
      {"victory flight", 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    GameRunning = c.running;
    VictoryFlight = c.victory;
    Player().Active = c.alive;
    Player().X = 100;
    Player().Y = 100;
    Move(200, 300);  // would give 110, 125
    EXPECT_EQ(Player().X, c.moves ? 110 : 100) << c.name;
    EXPECT_EQ(Player().Y, c.moves ? 125 : 100) << c.name;
  }
}

TEST_F(SteeringTest, RespawnsSpendTheReserveFromTheRight) {
  const char* const left[4] = {"0111", "0011", "0001", "0000"};
  for (int i = 0; i < 4; ++i) {
    Player().Active = 0;
    Player().X = 17;
    Player().Y = -5;
    LapRows = 250;
    Press(mbRight, 10 * i, 20 * i);  // wherever the pointer is
    EXPECT_EQ(Reserve(), left[i]) << i;
    EXPECT_EQ(Player().Active, 1);
    EXPECT_EQ(Player().X, 224);
    EXPECT_EQ(Player().Y, 400);
    EXPECT_EQ(LapRows, 0);
  }
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(SteeringTest, OnlyTheRightButtonWhileLostInAGameRespawns) {
  struct Case {
    const char* name;
    TMouseButton button;
    uint8_t alive, running, mother;
  };
  const Case cases[] = {
      {"left button", mbLeft, 0, 1, 0},
      {"middle button", mbMiddle, 0, 1, 0},
      {"ship alive", mbRight, 1, 1, 0},
      {"no game", mbRight, 0, 0, 0},
      {"no game, mothership present", mbRight, 0, 0, 1},
  };
  for (const Case& c : cases) {
    Player().Active = c.alive;
    GameRunning = c.running;
    Mother().Active = c.mother;
    Player().X = 17;
    Player().Y = 33;
    LapRows = 250;
    Press(c.button);
    EXPECT_EQ(Reserve(), "1111") << c.name;
    EXPECT_EQ(Player().Active, c.alive) << c.name;
    EXPECT_EQ(Player().X, 17) << c.name;
    EXPECT_EQ(Player().Y, 33) << c.name;
    EXPECT_EQ(LapRows, 250) << c.name;
  }
  EXPECT_EQ(Beeps(), 0u);
  EXPECT_EQ(MotherHits, 0);
}

TEST_F(SteeringTest, ARespawnNeverAttacksTheMothership) {
  Mother().Active = 1;
  Player().Active = 0;
  Press(mbRight);
  EXPECT_EQ(Player().Active, 1);
  EXPECT_EQ(Reserve(), "0111");
  EXPECT_EQ(MotherHits, 0);
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(SteeringTest, WithNoReserveShownTheShipStillComesAndTheNextLossEndsTheGame) {
  for (TPanel* indicator : {W().Panel5, W().Panel4, W().Panel3, W().Panel2}) indicator->SetVisible(false);
  Player().Active = 0;
  LapRows = 250;
  Press(mbRight);
  EXPECT_EQ(Player().Active, 1);
  EXPECT_EQ(Player().X, 224);
  EXPECT_EQ(Player().Y, 400);
  EXPECT_EQ(LapRows, 0);
  EXPECT_EQ(Reserve(), "0000");
  EXPECT_EQ(GameRunning, 1);

  GameProbe::KillPlayer(W());
  EXPECT_EQ(GameRunning, 0);
  EXPECT_TRUE(W().Panel6->Visible());
  // And after game over the button brings nothing.
  Press(mbRight);
  EXPECT_EQ(Player().Active, 0);
}

TEST_F(SteeringTest, AShipSteeredFarOutsideTheWindowIsSafeFromEveryTest) {
  Mother().Active = 1;
  const int corners[4][2] = {{INT_MAX, INT_MAX}, {INT_MAX, INT_MIN}, {-1000000, INT_MAX}, {-1000000, INT_MIN}};
  for (const auto& corner : corners) {
    Player().X = 224;
    Player().Y = 400;
    for (int i = 0; i < 300; ++i) Move(corner[0], corner[1]);
    Tick(3);
    // No terrain column, no probe pixel, no enemy or laser out there.
    EXPECT_EQ(Player().Active, 1) << corner[0] << ", " << corner[1];
  }
  EXPECT_EQ(Beeps(), 0u);
}

}  // namespace
