// One whole game through the handlers and the tick: START, the four stages,
// the mothership's entry, the assault and the winner's flight.
#include "tests/game/autopilot.h"
#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// The autopilot through the handlers: it fires between ticks and parks the
// ship for every tick; it respawns if a ship is lost all the same.
class WholeGameTest : public GameTest {
 protected:
  void SteerTo(int32_t x, int32_t y) { ASSERT_TRUE(autopilot::SteerTo(steer_, x, y)); }

  void SteerToSafety() {
    const autopilot::Parking parking = autopilot::SteerToSafety(W(), steer_);
    ASSERT_NE(parking, autopilot::Parking::Stuck);
    if (parking == autopilot::Parking::Unsafe) ++unsafeTicks_;
  }

  int Target() const { return autopilot::Target(); }

  // One hit on enemy e; at a quota, the new stage as it must begin.
  void Shoot(int e) {
    const uint8_t stage = Stage, hits = StageHits;
    const uint32_t beeps = Beeps();
    ASSERT_NO_FATAL_FAILURE(SteerTo(Enemy(e).X, kFiringY));
    W().FormClick(nullptr);
    ++hits_;
    ASSERT_EQ(Beeps(), beeps + 1);
    if (Stage == stage) {
      ASSERT_EQ(StageHits, hits + 1);
      return;
    }
    ASSERT_EQ(Stage, stage + 1);
    ASSERT_EQ(StageHits, 0);
    ASSERT_EQ(Descent, -400);
    // One more shell: first tiles 24, 20, 16 (and 26, 22, 18 in the second look).
    const uint8_t t = uint8_t(28 - 4 * Stage);
    for (int i = 0; i < 5; ++i) {
      ASSERT_EQ(Enemy(i).Active, 1);
      const uint8_t first = uint8_t(t + ArmourLook(EnemyShapes[i]));
      const auto& tiles = ShapeTable[EnemyShapes[i]].Tiles;
      ASSERT_EQ(tiles[0], first);
      ASSERT_EQ(tiles[1], first + 1);
      ASSERT_EQ(tiles[2], first + 16);
      ASSERT_EQ(tiles[3], first + 17);
    }
    // The fourth stage brings the mothership, just above the window.
    ASSERT_EQ(Mother().Active, Stage == 3 ? 1 : 0);
    if (Stage == 3) {
      ASSERT_EQ(Mother().X, 144);
      ASSERT_EQ(Mother().Y, -192);
    }
  }

  // Right clicks until the mothership falls: every one hits now.
  void Assault() {
    for (int e = 0; e < 5; ++e) ASSERT_EQ(Enemy(e).Active, 0);
    ASSERT_GE(Mother().Y, 0);
    ASSERT_EQ(MotherHits, 0);
    for (int shot = 1; shot <= 30; ++shot) {
      ASSERT_EQ(VictoryFlight, 0);
      ASSERT_NO_FATAL_FAILURE(SteerTo(Player().X, kFiringY));  // back up after the recoil
      const uint32_t beeps = Beeps();
      W().FormMouseDown(nullptr, mbRight, 0, 0, 0);
      ASSERT_EQ(MotherHits, shot);
      ASSERT_EQ(Beeps(), beeps + (shot < 30 ? 1 : 6));
    }
  }

  static constexpr int32_t kFiringY = autopilot::kFiringY;
  const autopilot::Steer steer_ = [this](int32_t x, int32_t y) { W().FormMouseMove(nullptr, 0, x, y); };
  // Enemies hit so far.
  int hits_ = 0;
  // Ticks for which no safe place was found.
  int unsafeTicks_ = 0;
};

TEST_F(WholeGameTest, FromStartToTheWinnersFlight) {
  Start();
  ASSERT_EQ(Stage, 0);
  ASSERT_EQ(ShapeTable[1].Tiles[0], 28);
  int ticks = 0, losses = 0;
  while (VictoryFlight == 0) {
    ASSERT_LT(ticks, 3000) << "stage " << int(Stage) << ", " << int(StageHits) << " hits";
    ASSERT_EQ(GameRunning, 1) << "game over after " << losses << " losses";
    if (Player().Active == 0) {
      ++losses;
      W().FormMouseDown(nullptr, mbRight, 0, 0, 0);
      ASSERT_EQ(Player().Active, 1);
    }
    const int e = Target();
    if (e >= 0) {
      ASSERT_NO_FATAL_FAILURE(Shoot(e));
    }
    if (Stage == 3 && StageHits == 20) {
      ASSERT_NO_FATAL_FAILURE(Assault());
      break;
    }
    ASSERT_NO_FATAL_FAILURE(SteerToSafety());
    Tick();
    ++ticks;
  }
  EXPECT_EQ(hits_, 5 + 10 + 15 + 20);
  // Parked where the rules let nothing reach it, no ship is lost.
  if (unsafeTicks_ == 0) {
    EXPECT_EQ(losses, 0);
  }
  RecordProperty("ticks", ticks);
  RecordProperty("losses", losses);
  RecordProperty("ticks without a safe place", unsafeTicks_);

  // The winner's flight: the mothership gone, the ship back at (224, 400)
  // with its escorts, then climbing 4 pixels a tick in formation.
  ASSERT_EQ(VictoryFlight, 1);
  EXPECT_EQ(Mother().Active, 0);
  EXPECT_TRUE(W().Panel6->Visible());
  EXPECT_EQ(W().Panel6->Caption(), "YOU ARE WINNER!!");
  EXPECT_EQ(Player().X, 224);
  EXPECT_EQ(Player().Y, 400);
  const int32_t offsets[5][2] = {{-32, 64}, {32, 64}, {-64, 128}, {0, 128}, {64, 128}};
  for (int t = 1; t <= 5; ++t) {
    Tick();
    EXPECT_EQ(Player().Active, 1);
    EXPECT_EQ(Player().Y, 400 - 4 * t);
    for (int i = 0; i < 5; ++i) {
      const TSlot& escort = Slots[FirstEscortSlot + i];
      EXPECT_EQ(escort.Active, 1);
      EXPECT_EQ(escort.X, 224 + offsets[i][0]) << i;
      EXPECT_EQ(escort.Y, Player().Y + offsets[i][1]) << i;
    }
  }
  EXPECT_EQ(GameRunning, 1);
}

}  // namespace
