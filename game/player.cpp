// Losing the ship: to rock, to anything drawn over its probe pixel, and the
// one kill sequence every loss goes through; and the winner's flight.
#include "game/Rei_10.h"
#include "game/wrap32.h"
#include "platform/rtl/random.h"

namespace Rei_10 {

void TRei50_10::RockTest() {
  const TSlot& player = Slots[PlayerSlot];
  const int32_t c = Add32(player.X, 16) / 16;
  // A ship steered out of the window has no terrain column under it.
  if (c < 0 || c >= MapColumns) return;
  // The map is a ring of 400 rows, as the scrolling feeds it.
  const int32_t ahead = Add32(player.Y, 16) / 16;
  const int32_t r = int32_t(((int64_t(MapRow) - ahead) % MapRows + MapRows) % MapRows);
  if (TerrainMap[c * MapRows + r] == 8 && GameRunning != 0 && player.Active == 1) KillPlayer();
}

void TRei50_10::BeamHitTest() {
  const TSlot& player = Slots[PlayerSlot];
  if (player.Active != 1 || Slots[MotherSlot].Active != 1 || VictoryFlight != 0) return;
  const int32_t x = Add32(player.X, 16), y = Add32(player.Y, 12);
  if (!(0 < y && y < 430 && 0 < x && x < 480)) return;
  // The ship's own teal at its probe point; anything drawn over it is a hit.
  if (Canvas.Pixel(x, y) != clTeal) KillPlayer();
}

void TRei50_10::KillPlayer() {
  MessageBeep(0xFFFFFFFF);
  DeathBurst();
  Slots[PlayerSlot].Active = 0;
  if (!Panel2->Visible()) GameOver();
}

void TRei50_10::GameOver() {
  Panel6->SetVisible(true);
  GameRunning = 0;
  Label2->Font.SetColor(clWhite);
}

void TRei50_10::DeathBurst() {
  const TSlot& player = Slots[PlayerSlot];
  const TPoint centre = Point(Add32(player.X, 16), Add32(player.Y, 16));
  Canvas.Pen.Width = 1;
  DrawBurst(centre, 60, clRed);
  DrawBurst(centre, 30, clYellow);
}

void TRei50_10::DrawBurst(TPoint C, int32_t steps, TColor color) {
  for (int32_t k = 1; k <= steps; ++k) {
    Canvas.Pen.Color = color;
    DrawBurstStep(C, k);
  }
}

void TRei50_10::DrawBurstStep(TPoint C, int32_t k) {
  // One ray into each diagonal quarter: down right, up left, up right, down left.
  constexpr int32_t kSigns[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  for (const auto& sign : kSigns) {
    const int32_t b = int32_t(Random(uint32_t(k)));
    const int32_t a = int32_t(Random(uint32_t(k)));
    Canvas.MoveTo(C.X, C.Y);
    Canvas.LineTo(Add32(C.X, sign[0] * a), Add32(C.Y, sign[1] * b));
  }
}

void TRei50_10::VictoryFormation() {
  for (int s = FirstEscortSlot; s <= LastEscortSlot; ++s) Slots[s].Active = 1;
  TSlot& player = Slots[PlayerSlot];
  player.Y = Add32(player.Y, -4);
  // The arrowhead: two escorts 64 below the leader, three 128 below.
  constexpr int32_t kOffsets[5][2] = {{-32, 64}, {32, 64}, {-64, 128}, {0, 128}, {64, 128}};
  for (int i = 0; i < 5; ++i) {
    Slots[FirstEscortSlot + i].X = player.X + kOffsets[i][0];
    Slots[FirstEscortSlot + i].Y = Add32(player.Y, kOffsets[i][1]);
  }
}

}  // namespace Rei_10
