// START: a new game in the first stage, from any situation of the window.
#include "game/Rei_10.h"
#include "platform/rtl/random.h"

namespace Rei_10 {

// A click resets the game to stage one from any state: one-shell armour, four reserve indicators,
// ship and enemies at their starting places. The terrain map is not redrawn, so the new game flies
// over the same rock.
void TRei50_10::Label2Click(TObject*) {
  VictoryFlight = 0;
  SetArmour(28);  // one shell
  Stage = 0;
  MotherHits = 0;
  Label2->Font.SetColor(clRed);
  GameRunning = 1;
  for (int s = MotherSlot; s <= LastEscortSlot; ++s) Slots[s].Active = 0;
  StageHits = 0;
  Panel6->SetVisible(false);
  Panel6->SetCaption("Game Over");
  for (TPanel* indicator : {Panel5, Panel4, Panel3, Panel2}) indicator->SetVisible(true);
  Slots[PlayerSlot].Active = 1;
  for (int i = 0; i < 5; ++i) {
    TSlot& enemy = Slots[EnemySlot(i)];
    enemy.Active = 1;
    enemy.Shape = EnemyShapes[i];
    enemy.X = 85 * i + 70;
    enemy.Y = -100;
    enemy.Moving = 1;
    enemy.Phase = uint8_t(Random(21));
  }
  Slots[PlayerSlot].X = 240;
  Slots[PlayerSlot].Y = 400;
  Slots[MotherSlot].X = 144;
  Slots[MotherSlot].Y = -192;
  Descent = -200;
  MapRow = 0;
  RingTop = 16;
  RingFeedY = 0;
  LapRows = 0;
  // Needs MapRow at 0; it leaves 28 there, the row ScrollPlayfield feeds next.
  PrefillRing();
}

}  // namespace Rei_10
