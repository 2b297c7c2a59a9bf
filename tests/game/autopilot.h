// A player who wins: for every tick it parks the ship where nothing can
// reach it in that tick, whatever the clock-seeded draws turn out to be,
// and it picks the enemy to shoot next. The whole-game test plays with it
// through the handlers, and the program that makes the committed
// recordings through the forms layer.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "game/Rei_10.h"

namespace autopilot {

using Triangle = std::array<TPoint, 3>;

// Moves the pointer to (x, y) of the game window.
using Steer = std::function<void(int32_t x, int32_t y)>;

// The ship's height when it fires.
constexpr int32_t kFiringY = 380;

inline Rei_10::TSlot& Player() { return Rei_10::Slots[Rei_10::PlayerSlot]; }

// Distance from (px, py) to segment a-b.
inline double SegmentDistance(double px, double py, TPoint a, TPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((px - a.X) * dx + (py - a.Y) * dy) / length2, 0.0, 1.0);
  return std::hypot(px - (a.X + t * dx), py - (a.Y + t * dy));
}

// Distance from (px, py) to a triangle, 0 inside it.
inline double TriangleDistance(double px, double py, const Triangle& t) {
  auto side = [&](TPoint a, TPoint b) { return double(b.X - a.X) * (py - a.Y) - double(b.Y - a.Y) * (px - a.X); };
  const double s0 = side(t[0], t[1]), s1 = side(t[1], t[2]), s2 = side(t[2], t[0]);
  if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return 0;
  return std::min({SegmentDistance(px, py, t[0], t[1]), SegmentDistance(px, py, t[1], t[2]),
                   SegmentDistance(px, py, t[2], t[0])});
}

// Pointer moves until the ship rests at (x, y): at the target while it is
// 8 pixels or more away, then one move beyond it for the last pixels.
// Whether the ship got there.
inline bool SteerTo(const Steer& move, int32_t x, int32_t y) {
  for (int i = 0; i < 200 && (std::abs(Player().X - x) >= 8 || std::abs(Player().Y - y) >= 8); ++i) {
    move(x + 16, y);
  }
  const int32_t dx = Player().X - x, dy = Player().Y - y;
  move(Player().X + 16 - 8 * dx, Player().Y - 8 * dy);
  return Player().X == x && Player().Y == y;
}

// Whether the ship at (x, y) comes through the next tick.
inline bool Safe(int32_t x, int32_t y, const std::array<Triangle, 16>& beams, double margin) {
  using namespace Rei_10;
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

// How parking the ship for the next tick went.
enum class Parking { Parked, Unsafe, Stuck };

// Parks the ship for the next tick: where it is if that is safe, else the
// first safe place found. Unsafe when there is none, Stuck when the ship
// did not get to the place.
inline Parking SteerToSafety(const Rei_10::TRei50_10& window, const Steer& move) {
  std::array<Triangle, 16> beams{};
  for (int k = 0; k < 16; ++k) beams[k] = window.Beam(k);
  // A wander step moves MX by up to 11 (22 with a push off the side) and
  // MY by up to 11, so a beam's corner by up to 11 + 22 x 65 / 69 + 1 with
  // a push, 11 + 11 x 65 / 69 + 1 without.
  const Rei_10::TSlot& mother = Rei_10::Slots[Rei_10::MotherSlot];
  const double margin = mother.X < -46 || mother.X > 334 ? 36 : 25;
  if (Safe(Player().X, Player().Y, beams, margin)) return Parking::Parked;
  for (int32_t y : {380, 360, 340, 320, 300, 280}) {
    for (int32_t x = 0; x <= 448; x += 2) {
      if (Safe(x, y, beams, margin)) return SteerTo(move, x, y) ? Parking::Parked : Parking::Stuck;
    }
  }
  return Parking::Unsafe;
}

// Whether enemy e stands where the laser from (its X, kFiringY) hits it.
inline bool InReach(const Rei_10::TSlot& enemy) { return enemy.Y > 0 && enemy.Y < kFiringY; }

// The enemy to shoot now, alone in its beam; -1 when there is none. A
// destroyed enemy counts too: the quota may bring it back within the click.
inline int Target() {
  using namespace Rei_10;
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

}  // namespace autopilot
