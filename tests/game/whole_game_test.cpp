// One whole game through the handlers and the tick: START, the four stages,
// the mothership's entry, the assault and the winner's flight.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

using Triangle = std::array<TPoint, 3>;

// Distance from (px, py) to segment a-b.
double SegmentDistance(double px, double py, TPoint a, TPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((px - a.X) * dx + (py - a.Y) * dy) / length2, 0.0, 1.0);
  return std::hypot(px - (a.X + t * dx), py - (a.Y + t * dy));
}

// Distance from (px, py) to a triangle, 0 inside it.
double TriangleDistance(double px, double py, const Triangle& t) {
  auto side = [&](TPoint a, TPoint b) { return double(b.X - a.X) * (py - a.Y) - double(b.Y - a.Y) * (px - a.X); };
  const double s0 = side(t[0], t[1]), s1 = side(t[1], t[2]), s2 = side(t[2], t[0]);
  if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return 0;
  return std::min({SegmentDistance(px, py, t[0], t[1]), SegmentDistance(px, py, t[1], t[2]),
                   SegmentDistance(px, py, t[2], t[0])});
}

// A player who fires between ticks and, for every tick, parks the ship where
// nothing can reach it in that tick whatever the clock-seeded draws turn out
// to be; who respawns if a ship is lost all the same.
class WholeGameTest : public GameTest {
 protected:
  // Pointer moves until the ship rests at (x, y): at the target while it is
  // 8 pixels or more away, then one move beyond it for the last pixels.
  void SteerTo(int32_t x, int32_t y) {
    for (int i = 0; i < 200 && (std::abs(Player().X - x) >= 8 || std::abs(Player().Y - y) >= 8); ++i) {
      W().FormMouseMove(nullptr, 0, x + 16, y);
    }
    const int32_t dx = Player().X - x, dy = Player().Y - y;
    W().FormMouseMove(nullptr, 0, Player().X + 16 - 8 * dx, Player().Y - 8 * dy);
    ASSERT_EQ(Player().X, x);
    ASSERT_EQ(Player().Y, y);
  }

  // Whether the ship at (x, y) comes through the next tick.
  bool Safe(int32_t x, int32_t y, const std::array<Triangle, 16>& beams, double margin) const {
    // The rock test's tile, read with this tick's map row.
    const int32_t c = (x + 16) / 16;
    if (c < 0 || c >= MapColumns) return false;
    const int32_t r = ((MapRow - (y + 16) / 16) % MapRows + MapRows) % MapRows;
    if (TerrainMap[c * MapRows + r] == 8) return false;
    // An enemy moves at most 3 pixels sideways and 13 up or down in a tick.
    for (int e = 0; e < 5; ++e) {
      const TSlot& enemy = Slots[EnemySlot(e)];
      if (enemy.Active == 0) continue;
      const int32_t dx = std::abs(x - enemy.X);
      const bool level = y + 16 > enemy.Y - 14 && y + 16 < enemy.Y + 46;
      if (level && dx < 20) return false;             // its square around the ship's centre
      if (enemy.Y - 14 < y && dx < 7) return false;  // its laser down the ship's centre line
    }
    // The mothership's picture over the probe point, or a beam, after one
    // more step of wander.
    const TSlot& mother = Slots[MotherSlot];
    if (mother.Active == 0) return true;
    const int32_t probeX = x + 16, probeY = y + 12;
    if (probeX > mother.X - 23 && probeX < mother.X + 208 + 23 && probeY > mother.Y - 12 &&
        probeY < mother.Y + 192 + 12) {
      return false;
    }
    for (const Triangle& beam : beams) {
      if (TriangleDistance(probeX, probeY, beam) < margin) return false;
    }
    return true;
  }

  // Parks the ship for the next tick: where it is if that is safe, else the
  // first safe place found.
  void SteerToSafety() {
    std::array<Triangle, 16> beams{};
    for (int k = 0; k < 16; ++k) beams[k] = W().Beam(k);
    // A wander step moves MX by up to 11 (22 with a push off the side) and
    // MY by up to 11, so a beam's corner by up to 11 + 22 x 65 / 69 + 1 with
    // a push, 11 + 11 x 65 / 69 + 1 without.
    const double margin = Mother().X < -46 || Mother().X > 334 ? 36 : 25;
    if (Safe(Player().X, Player().Y, beams, margin)) return;
    for (int32_t y : {380, 360, 340, 320, 300, 280}) {
      for (int32_t x = 0; x <= 448; x += 2) {
        if (Safe(x, y, beams, margin)) {
          ASSERT_NO_FATAL_FAILURE(SteerTo(x, y));
          return;
        }
      }
    }
    ++unsafeTicks_;
  }

  // Whether enemy e stands where the laser from (its X, kFiringY) hits it.
  static bool InReach(const TSlot& enemy) { return enemy.Y > 0 && enemy.Y < kFiringY; }

  // The enemy to shoot now, alone in its beam; -1 when there is none. A
  // destroyed enemy counts too: the quota may bring it back within the click.
  int Target() const {
    // The squadron's last hit waits until the mothership is in view.
    if (Stage == 3 && StageHits == 19 && Slots[MotherSlot].Y < 0) return -1;
    for (int e = 0; e < 5; ++e) {
      const TSlot& enemy = Slots[EnemySlot(e)];
      if (enemy.Active == 0 || !InReach(enemy)) continue;
      bool alone = true;
      for (int f = 0; f < 5; ++f) {
        const TSlot& other = Slots[EnemySlot(f)];
        alone = alone && (f == e || !InReach(other) || std::abs(other.X - enemy.X) > 3);
      }
      if (alone) return e;
    }
    return -1;
  }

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

  // The ship's height when it fires.
  static constexpr int32_t kFiringY = 380;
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
