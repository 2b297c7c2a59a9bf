// The right-button assault on the mothership, its destruction and the start
// of the winner's flight.
#include "game/Rei_10.h"
#include "platform/rtl/random.h"

namespace Rei_10 {

void TRei50_10::AssaultShot() {
  TSlot& player = Slots[PlayerSlot];
  const TSlot& mother = Slots[MotherSlot];
  const int32_t px = player.X, py = player.Y, qx = mother.X, qy = mother.Y;
  Randomize();
  Canvas.Pen.Width = 2;
  Canvas.Pen.Color = clRed;
  // The aim narrows to one point as the squadron of the stage is destroyed.
  const int32_t r = int32_t(Random(21u - StageHits));
  Canvas.MoveTo(px + 16, py);
  Canvas.LineTo(qx + 111 + r, qy + 77);
  // Recoil: a seventh of the offset from the ship's centre to the aim point.
  player.X = px - (qx + 95 - px) / 7;
  player.Y = py - (qy + 61 - py) / 7;
  if (Random(21u - StageHits) == 0) {
    MessageBeep(0xFFFFFFFF);
    ++MotherHits;
    Canvas.Brush.Color = clRed;
    Canvas.Ellipse(qx + 101, qy + 57, qx + 121, qy + 77);
  }
  if (MotherHits == 30 && StageHits == 20) DestroyMothership();
}

void TRei50_10::DestroyMothership() {
  TSlot& mother = Slots[MotherSlot];
  const int32_t qx = mother.X, qy = mother.Y;
  Canvas.Pen.Width = 1;
  Randomize();
  BurstColor = uint8_t(Random(5));
  // 35 silver bursts over the body, column by column, then one in colour.
  for (int u = 7; u <= 13; ++u) {
    for (int v = 7; v <= 11; ++v) DrawBurst(Point(qx + 10 * u, qy + 10 * v), 60, clSilver);
  }
  DrawBurst(Point(qx + 140, qy + 120), 30, BurstColorValue());
  for (int i = 0; i < 5; ++i) MessageBeep(0xFFFFFFFF);

  mother.Active = 0;
  Panel6->SetCaption("YOU ARE WINNER!!");
  Panel6->SetVisible(true);
  VictoryFlight = 1;
  for (int e = 0; e < 5; ++e) Slots[EnemySlot(e)].Active = 0;
  TSlot& player = Slots[PlayerSlot];
  player.X = 224;
  player.Y = 400;
  constexpr int32_t kEscorts[5][2] = {{192, 464}, {256, 464}, {160, 528}, {224, 528}, {288, 528}};
  for (int i = 0; i < 5; ++i) {
    TSlot& escort = Slots[FirstEscortSlot + i];
    escort.Shape = player.Shape;
    escort.X = kEscorts[i][0];
    escort.Y = kEscorts[i][1];
    escort.Active = 1;
  }
}

}  // namespace Rei_10
