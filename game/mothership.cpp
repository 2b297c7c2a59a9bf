// The mothership: it roams near the top of the window, hunts the ship once
// the squadron of the fourth stage is gone, and sweeps the window with fan
// beams in XOR.
#include <array>

#include "game/Rei_10.h"
#include "game/wrap32.h"
#include "platform/rtl/random.h"

namespace Rei_10 {

void TRei50_10::MoveMothership() {
  TSlot& mother = Slots[MotherSlot];
  const TSlot& player = Slots[PlayerSlot];
  if (StageHits == 20 && player.Active == 1) {
    // Homing: an eighth of the distance per tick. The winner's flight climbs
    // without end and this follows it unseen, so the arithmetic wraps.
    mother.X = Add32(mother.X, Sub32(player.X, mother.X) / 8);
    mother.Y = Add32(mother.Y, Sub32(player.Y, mother.Y) / 8);
    return;
  }
  // Wander, in 64 bits for the same reason.
  int64_t x = mother.X, y = mother.Y;
  const int32_t centre = 96;  // half the ship's width and height
  if (x + centre < 50) x += Random(12);
  if (x + centre > 430) x -= Random(12);
  if (y + centre > 400) y -= Random(12);
  if (120 < y + centre && y + centre <= 400) {
    const int64_t down = Random(9);
    const int64_t up = Random(12);
    y += down - up;
  } else {
    const int64_t right = Random(12);
    const int64_t left = Random(12);
    x += right - left;
    const int64_t down = Random(12);
    const int64_t up = Random(9);
    y += down - up;
  }
  mother.X = Wrap32(x);
  mother.Y = Wrap32(y);
}

namespace {

// Beam k from the mothership at (MX, MY): its apex on the ship's outline and
// two points 20 pixels either side of where its centre line meets an edge
// line just outside the window.
std::array<TPoint, 3> FanBeam(int k, int32_t MX, int32_t MY) {
  switch (k) {
    case 0: return {Point(MX + 71, MY + 10), Point(MX + 51 - ((MY + 20) * 40) / 67, -10), Point(MX + 91 - ((MY + 20) * 40) / 67, -10)};
    case 1: return {Point(MX + 114, MY + 4), Point(MX + 94 - ((MY + 14) * 3) / 73, -10), Point(MX + 134 - ((MY + 14) * 3) / 73, -10)};
    case 2: return {Point(MX + 157, MY + 14), Point(MX + 137 + ((MY + 24) * 46) / 63, -10), Point(MX + 177 + ((MY + 24) * 46) / 63, -10)};
    case 3: return {Point(MX + 176, MY + 33), Point(490, MY + 13 - ((314 - MX) * 44) / 65), Point(490, MY + 53 - ((314 - MX) * 44) / 65)};
    case 4: return {Point(MX + 196, MY + 55), Point(490, MY + 35 - ((294 - MX) * 22) / 85), Point(490, MY + 75 - ((294 - MX) * 22) / 85)};
    case 5: return {Point(MX + 206, MY + 85), Point(490, MY + 65 - ((284 - MX) * 8) / 95), Point(490, MY + 105 - ((284 - MX) * 8) / 95)};
    case 6: return {Point(MX + 199, MY + 116), Point(490, MY + 96 + ((291 - MX) * 39) / 88), Point(490, MY + 136 + ((291 - MX) * 39) / 88)};
    case 7: return {Point(MX + 180, MY + 142), Point(490, MY + 122 + ((310 - MX) * 65) / 69), Point(490, MY + 162 + ((310 - MX) * 65) / 69)};
    case 8: return {Point(MX + 158, MY + 166), Point(MX + 138 + ((324 - MY) * 47) / 89, 490), Point(MX + 178 + ((324 - MY) * 47) / 89, 490)};
    case 9: return {Point(MX + 103, MY + 174), Point(MX + 83 - ((316 - MY) * 8) / 97, 490), Point(MX + 123 - ((316 - MY) * 8) / 97, 490)};
    case 10: return {Point(MX + 53, MY + 161), Point(MX + 33 - ((329 - MY) * 58) / 84, 490), Point(MX + 73 - ((329 - MY) * 58) / 84, 490)};
    case 11: return {Point(MX + 36, MY + 136), Point(-10, MY + 116 + ((MX + 46) * 59) / 75), Point(-10, MY + 156 + ((MX + 46) * 59) / 75)};
    case 12: return {Point(MX + 20, MY + 107), Point(-10, MY + 87 + ((MX + 30) * 30) / 91), Point(-10, MY + 127 + ((MX + 30) * 30) / 91)};
    case 13: return {Point(MX + 18, MY + 75), Point(-10, MY + 55 - ((MX + 28) * 2) / 93), Point(-10, MY + 95 - ((MX + 28) * 2) / 93)};
    case 14: return {Point(MX + 30, MY + 47), Point(-10, MY + 27 - ((MX + 40) * 30) / 81), Point(-10, MY + 67 - ((MX + 40) * 30) / 81)};
    default: return {Point(MX + 51, MY + 27), Point(-10, MY + 7 - ((MX + 61) * 50) / 60), Point(-10, MY + 47 - ((MX + 61) * 50) / 60)};
  }
}

}  // namespace

std::array<TPoint, 3> TRei50_10::Beam(int k) const { return FanBeam(k, Slots[MotherSlot].X, Slots[MotherSlot].Y); }

void TRei50_10::FanBeams() {
  Canvas.Pen.Width = 1;
  Canvas.Pen.Mode = pmXor;  // and it stays so: all later window drawing combines by XOR
  const TColor color = Random(2) == 0 ? clRed : clYellow;
  Canvas.Pen.Color = color;
  Canvas.Brush.Color = color;
  Randomize();
  for (int k = 0; k < 16; ++k) {
    if (int(Random(16)) == k) Canvas.Polygon(Beam(k));
  }
}

}  // namespace Rei_10
