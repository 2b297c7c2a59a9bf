// The right-button assault on the mothership, its destruction and the
// winner's flight.
#include <functional>
#include <vector>

#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// The fourth stage with its squadron destroyed (every shot hits), the
// mothership at (144, 0) and the ship at (224, 300); the window pen left in
// XOR by a demonstration tick.
class AssaultTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Tick();
    Arrange();
  }
  // A new game brought to the state above.
  void Arrange() {
    Start();
    ParkEnemies();
    Stage = 3;
    StageHits = 20;
    Mother() = {1, 3, 144, 0, 0, 0};
    PlaceShip(224, 300);
  }
  // The ship's top-left corner at (x, y).
  void PlaceShip(int32_t x, int32_t y) {
    Player().X = x;
    Player().Y = y;
  }
  // A press of the button on the window.
  void Press(TMouseButton button) { W().FormMouseDown(nullptr, button, 0, 0, 0); }
  // One shot from (x, y).
  void ShootFrom(int32_t x, int32_t y) {
    PlaceShip(x, y);
    Press(mbRight);
  }
  // The last enemy of the fourth stage, on its last shell, falls to the laser.
  void DestroyTheLastEnemy() {
    StageHits = 19;
    ShapeTable[4].Tiles[0] = 28;
    Enemy(2) = {1, 4, 224, 100, 1, 0};
    PlaceShip(224, 300);
    W().FormClick(nullptr);
    ASSERT_EQ(StageHits, 20);
    ASSERT_EQ(Enemy(2).Active, 0);
  }
  // The thirtieth hit.
  void Win() {
    MotherHits = 29;
    ShootFrom(100, 300);
    ASSERT_EQ(VictoryFlight, 1);
  }
};

TEST_F(AssaultTest, TheShipMustBeStrictlyBetweenTheTopAndTheBottomRow) {
  struct Case {
    int32_t y;
    bool fired;
  };
  for (const Case c : {Case{-5, false}, Case{0, false}, Case{1, true}, Case{399, true}, Case{400, false},
                       Case{401, false}}) {
    MotherHits = 0;
    PlaceShip(224, c.y);
    const uint32_t beeps = Beeps();
    const auto before = Picture();
    Press(mbRight);
    EXPECT_EQ(MotherHits, c.fired ? 1 : 0) << c.y;
    EXPECT_EQ(Beeps() - beeps, c.fired ? 1u : 0u) << c.y;
    EXPECT_EQ(Picture() != before, c.fired) << c.y;
    if (!c.fired) {
      EXPECT_EQ(Player().Y, c.y) << "no recoil";
    }
  }
}

TEST_F(AssaultTest, NoShotWithoutMothershipShipGameOrRightButton) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    TMouseButton button;
  };
  const Case cases[] = {
      {"no mothership", [] { Slots[MotherSlot].Active = 0; }, mbRight},
      {"no game", [] { GameRunning = 0; }, mbRight},
      {"ship lost (the button respawns it)", [] { Slots[PlayerSlot].Active = 0; }, mbRight},
      {"left button", [] {}, mbLeft},
      {"middle button", [] {}, mbMiddle},
  };
  for (const Case& c : cases) {
    Mother().Active = 1;
    GameRunning = 1;
    Player().Active = 1;
    PlaceShip(224, 300);
    c.arrange();
    const uint32_t beeps = Beeps();
    const auto before = Picture();
    Press(c.button);
    EXPECT_EQ(MotherHits, 0) << c.what;
    EXPECT_EQ(Beeps(), beeps) << c.what;
    EXPECT_TRUE(Picture() == before) << c.what;
  }
}

TEST_F(AssaultTest, RecoilPushesTheShipAwayFromTheAimPoint) {
  struct Case {
    int32_t px, py, qx, qy, x, y;
  };
  const Case cases[] = {
      // 224 - (239 - 224) div 7 = 222; 300 - (61 - 300) div 7 = 300 + 34.
      {224, 300, 144, 0, 222, 334},
      // 300 - (-61 div 7) = 300 + 8; 100 - (-39 div 7) = 100 + 5.
      {300, 100, 144, 0, 308, 105},
      // 20 - 275 div 7 = 20 - 39; 50 - 111 div 7 = 50 - 15.
      {20, 50, 200, 100, -19, 35},
      // Offsets of 6 and -6 push by nothing.
      {233, 67, 144, 0, 233, 67},
      // 1 - (-140 div 7) = 21.
      {239, 1, 144, -200, 239, 21},
  };
  StageHits = 0;  // the aim and the hit are random now; the recoil is not
  for (const Case& c : cases) {
    Mother().X = c.qx;
    Mother().Y = c.qy;
    ShootFrom(c.px, c.py);
    EXPECT_EQ(Player().X, c.x) << c.px << "," << c.py;
    EXPECT_EQ(Player().Y, c.y) << c.px << "," << c.py;
  }
}

TEST_F(AssaultTest, WithTheSquadronGoneEveryShotHitsTheAimPoint) {
  // From X = 144 + 95 the beam runs straight up x = 255 (qx + 111) from
  // the nose at y 300 to y 77 (qy + 77), two pixels wide (254 and 255).
  const auto before = Picture();
  ShootFrom(239, 300);
  EXPECT_EQ(Beeps(), 1u);
  EXPECT_EQ(MotherHits, 1);
  EXPECT_EQ(W().Canvas.Pen.Width, 2);
  EXPECT_EQ(W().Canvas.Pen.Color, clRed);
  EXPECT_EQ(W().Canvas.Brush.Color, clRed);
  for (int32_t y = 77; y <= 300; ++y) {
    ASSERT_EQ(W().Canvas.Pixel(255, y), PixelIn(before, 255, y) ^ clRed) << y;
    ASSERT_EQ(W().Canvas.Pixel(254, y), PixelIn(before, 254, y) ^ clRed) << y;
  }
  for (int32_t y = 78; y < 300; ++y) {
    ASSERT_EQ(W().Canvas.Pixel(253, y), PixelIn(before, 253, y)) << y;
    ASSERT_EQ(W().Canvas.Pixel(256, y), PixelIn(before, 256, y)) << y;
  }
  // The hit mark: a red disc 20 across about (255, 67).
  for (const TPoint p : {Point(255, 67), Point(250, 67), Point(259, 63)}) {
    EXPECT_EQ(W().Canvas.Pixel(p.X, p.Y), PixelIn(before, p.X, p.Y) ^ clRed) << p.X << "," << p.Y;
  }
  for (const TPoint p : {Point(240, 67), Point(255, 50), Point(270, 67)}) {
    EXPECT_EQ(W().Canvas.Pixel(p.X, p.Y), PixelIn(before, p.X, p.Y)) << p.X << "," << p.Y;
  }
  // No miss, shot after shot.
  for (int shot = 2; shot <= 10; ++shot) ShootFrom(239, 300);
  EXPECT_EQ(Beeps(), 10u);
  EXPECT_EQ(MotherHits, 10);
  EXPECT_EQ(VictoryFlight, 0);
}

TEST_F(AssaultTest, TheVictoryNeedsExactlyThirtyHitsOnceTheSquadronIsGone) {
  struct Case {
    uint8_t hitsBefore;  // on the mothership before the squadron's last hit
    int shots;           // until the victory
  };
  // 30 or more before: the byte must wrap past 255 to come back to 30.
  for (const Case c : {Case{0, 30}, Case{29, 1}, Case{30, 256}, Case{200, 86}}) {
    Arrange();
    MotherHits = c.hitsBefore;
    ASSERT_NO_FATAL_FAILURE(DestroyTheLastEnemy());
    int shots = 0;
    while (VictoryFlight == 0 && shots < 300) {
      ShootFrom(224, 300);
      ++shots;
    }
    EXPECT_EQ(shots, c.shots) << int(c.hitsBefore);
    EXPECT_EQ(MotherHits, 30) << int(c.hitsBefore);
  }
}

TEST_F(AssaultTest, NoVictoryWhileAnEnemyIsLeft) {
  // Hit or miss (the draw follows the clock), 29 or 30 hits on the mothership
  // do not win while StageHits is below 20.
  for (uint8_t hitsBefore : {29, 30}) {
    for (uint8_t stageHits : {0, 19}) {
      Arrange();
      StageHits = stageHits;
      MotherHits = hitsBefore;
      ShootFrom(224, 300);
      EXPECT_EQ(VictoryFlight, 0) << int(hitsBefore) << " " << int(stageHits);
      EXPECT_EQ(Mother().Active, 1) << int(hitsBefore) << " " << int(stageHits);
      EXPECT_GE(MotherHits, hitsBefore);
    }
  }
}

TEST_F(AssaultTest, TheVictoryStartsTheWinnersFlight) {
  Player().Shape = 0;
  for (int s = FirstEscortSlot; s <= LastEscortSlot; ++s) Slots[s] = {0, 5, 7, 7, 0, 0};
  ASSERT_NO_FATAL_FAILURE(Win());
  EXPECT_EQ(Beeps(), 6u);  // the hit and five for the destruction
  EXPECT_EQ(Mother().Active, 0);
  EXPECT_TRUE(W().Panel6->Visible());
  EXPECT_EQ(W().Panel6->Caption(), "YOU ARE WINNER!!");
  EXPECT_EQ(GameRunning, 1);
  for (int e = 0; e < 5; ++e) EXPECT_EQ(Enemy(e).Active, 0) << e;
  EXPECT_EQ(Player().Active, 1);
  EXPECT_EQ(Player().X, 224);
  EXPECT_EQ(Player().Y, 400);
  const int32_t escorts[5][2] = {{192, 464}, {256, 464}, {160, 528}, {224, 528}, {288, 528}};
  for (int i = 0; i < 5; ++i) {
    const TSlot& escort = Slots[FirstEscortSlot + i];
    EXPECT_EQ(escort.Active, 1) << i;
    EXPECT_EQ(escort.Shape, 0) << i;
    EXPECT_EQ(escort.X, escorts[i][0]) << i;
    EXPECT_EQ(escort.Y, escorts[i][1]) << i;
  }
  EXPECT_EQ(Stage, 3);
  EXPECT_EQ(StageHits, 20);
  EXPECT_EQ(MotherHits, 30);
  EXPECT_LT(BurstColor, 5);
}

TEST_F(AssaultTest, InTheFlightOnlyTheLeftButtonDoesAnything) {
  ASSERT_NO_FATAL_FAILURE(Win());
  const uint32_t beeps = Beeps();
  Press(mbRight);
  W().FormMouseMove(nullptr, 0, 0, 0);
  EXPECT_EQ(Player().X, 224);
  EXPECT_EQ(Player().Y, 400);
  EXPECT_EQ(Player().Active, 1);
  EXPECT_EQ(MotherHits, 30);
  EXPECT_TRUE(W().Panel5->Visible());  // no respawn took a reserve ship
  EXPECT_EQ(Beeps(), beeps);
  // The laser still fires from the ship, up x = 240, and finds nothing.
  const auto before = Picture();
  W().FormClick(nullptr);
  for (int32_t y = 0; y < 400; ++y) {
    const TColor now = W().Canvas.Pixel(240, y);
    if (now == CLR_INVALID) continue;  // behind the "YOU ARE WINNER!!" panel
    ASSERT_EQ(now, PixelIn(before, 240, y) ^ clRed) << y;
  }
  EXPECT_EQ(Beeps(), beeps);
  EXPECT_EQ(StageHits, 20);
}

TEST_F(AssaultTest, StartInTheFlightGivesANewGame) {
  ASSERT_NO_FATAL_FAILURE(Win());
  Start();
  EXPECT_EQ(VictoryFlight, 0);
  for (int s = FirstEscortSlot; s <= LastEscortSlot; ++s) EXPECT_EQ(Slots[s].Active, 0) << s;
  EXPECT_FALSE(W().Panel6->Visible());
  EXPECT_EQ(W().Panel6->Caption(), "Game Over");
  EXPECT_EQ(Stage, 0);
  EXPECT_EQ(StageHits, 0);
  EXPECT_EQ(MotherHits, 0);
  EXPECT_EQ(Mother().Active, 0);
  EXPECT_EQ(Player().X, 240);
  EXPECT_EQ(Player().Y, 400);
  // Steering works again: 240 - (256 - 336) div 8 = 250.
  W().FormMouseMove(nullptr, 0, 336, 400);
  EXPECT_EQ(Player().X, 250);
}

}  // namespace

// The destruction's bursts as the line rasteriser drew them when it was
// checked line by line against the rules: the window's picture after the
// thirtieth hit, pixel for pixel.
TEST_F(AssaultTest, TheDestructionDrawsTheSamePictureAsEver) {
  const SteadyClock clock;
  Tick();  // a picture drawn with the steady clock's seeds under the bursts
  Arrange();
  ASSERT_NO_FATAL_FAILURE(Win());
  EXPECT_EQ(PictureDigest(), 17216833043066097563u);
}
