// The game tick: every 20 ms, the fixed steps of one frame in their order.
#include "game/Rei_10.h"

namespace Rei_10 {

void TRei50_10::Timer1Timer(TObject*) {
  Timer1->SetInterval(20);
  if (VictoryFlight != 0) VictoryFormation();
  MoveMothership();
  RockTest();
  MoveEnemies();
  ScrollPlayfield();
  DrawSlots();
  PresentFrame();
  // The effects of this tick go straight onto the window, over the frame.
  EnemyLaser();
  if (Slots[MotherSlot].Active == 1) FanBeams();
  BeamHitTest();
}

void TRei50_10::PresentFrame() {
  Canvas.CopyMode = SRCCOPY;
  Canvas.CopyRect(Rect(0, 0, 480, 432), FrameBitmap->Canvas, Rect(16, 16, 496, 448));
}

}  // namespace Rei_10
