// The mouse flies the ship; after a loss the right button brings the next one.
#include "game/Rei_10.h"

namespace Rei_10 {

void TRei50_10::FormMouseMove(TObject*, TShiftState, int X, int Y) {
  if (GameRunning == 0 || VictoryFlight != 0) return;
  // The centre and the nose close an eighth of their distance to the pointer;
  // 64-bit so a pointer far outside the window cannot overflow.
  TSlot& player = Slots[PlayerSlot];
  const int64_t dx = int64_t(player.X) + 16 - X;
  player.X = int32_t(player.X - dx / 8);
  const int64_t dy = int64_t(player.Y) - Y;
  player.Y = int32_t(player.Y - dy / 8);
}

void TRei50_10::FormMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  const TSlot& player = Slots[PlayerSlot];
  if (Button == mbRight && player.Active == 0 && GameRunning != 0) {
    Respawn();
  } else if (player.Active == 1 && GameRunning != 0 && Slots[MotherSlot].Active == 1 && Button == mbRight) {
    if (0 < player.Y && player.Y < 400) AssaultShot();
  }
}

void TRei50_10::Respawn() {
  // With no reserve left the ship still comes: the next loss ends the game.
  SpendReserveShip();
  TSlot& player = Slots[PlayerSlot];
  player.Active = 1;
  player.Y = 400;
  player.X = 224;
  LapRows = 0;  // a full lap of fuel
}

bool TRei50_10::SpendReserveShip() {
  // The bar empties from the right.
  for (TPanel* indicator : {Panel5, Panel4, Panel3, Panel2}) {
    if (indicator->Visible()) {
      indicator->SetVisible(false);
      return true;
    }
  }
  return false;
}

}  // namespace Rei_10
