// The ship's laser: a left click fires it straight up; hits peel the enemies'
// armour shells and the quota of hits brings the next stage.
#include "game/Rei_10.h"
#include "platform/rtl/random.h"

namespace Rei_10 {
namespace {

// Colours of the inner star of an enemy's or the mothership's explosion.
constexpr TColor BurstColors[5] = {clRed, clTeal, clPurple, clGreen, clFuchsia};

// Hits that end stages 1 to 3; the fourth has no quota.
constexpr uint8_t StageQuota[3] = {5, 10, 15};

// The first tile of an enemy shape's innermost shell: 28, or 30 in the
// second look.
uint8_t InnermostTile(int shape) { return uint8_t(28 + ArmourLook(shape)); }

}  // namespace

TColor TRei50_10::BurstColorValue() const { return BurstColors[BurstColor]; }

void TRei50_10::FormClick(TObject*) {
  const TSlot& player = Slots[PlayerSlot];
  const int32_t px = player.X, py = player.Y;
  if (player.Active == 1 && GameRunning != 0) {
    Canvas.Pen.Width = 2;
    Canvas.Pen.Color = clRed;
    Canvas.MoveTo(px + 16, py);
    Canvas.LineTo(px + 16, 0);
  }
  for (int i = 0; i < 5; ++i) {
    const TSlot& enemy = Slots[EnemySlot(i)];
    // The beam passes the enemy's middle seven columns, above the ship's nose.
    if (enemy.X + 12 < px + 16 && px + 16 < enemy.X + 20 && enemy.Y < py && enemy.Active == 1 && enemy.Y > 0 &&
        player.Active == 1) {
      EnemyHit(i);
    }
  }
}

void TRei50_10::EnemyHit(int i) {
  TSlot& enemy = Slots[EnemySlot(i)];
  MessageBeep(0xFFFFFFFF);
  if (Stage == 0 || Stage == 3 || AnyEnemyAtInnermostShell()) ExplosionBurst(Point(enemy.X + 16, enemy.Y + 16));
  enemy.Active = 0;
  ++StageHits;
  if (Stage < 3 && StageHits == StageQuota[Stage]) NextStage();
  if (Stage >= 1) {
    // An enemy with an outer shell left is back at once with the next one in.
    for (int e = 0; e < 5; ++e) {
      TSlot& slot = Slots[EnemySlot(e)];
      TShapeRecord& shape = ShapeTable[slot.Shape];
      if (slot.Active == 0 && shape.Tiles[0] < InnermostTile(slot.Shape)) {
        for (int t = 0; t < 4; ++t) shape.Tiles[t] = uint8_t(shape.Tiles[t] + 4);
        slot.Active = 1;
      }
    }
  }
}

bool TRei50_10::AnyEnemyAtInnermostShell() const {
  for (int shape : EnemyShapes) {
    if (ShapeTable[shape].Tiles[0] == InnermostTile(shape)) return true;
  }
  return false;
}

void TRei50_10::NextStage() {
  for (int e = 0; e < 5; ++e) Slots[EnemySlot(e)].Active = 1;
  Descent = -400;
  StageHits = 0;
  ++Stage;
  // One more shell each: 24, 20, 16 for stages 2, 3 and 4.
  SetArmour(uint8_t(28 - 4 * Stage));
  if (Stage == 3) {
    TSlot& mother = Slots[MotherSlot];
    mother.Active = 1;
    mother.X = 144;
    mother.Y = -192;
  }
}

void TRei50_10::SetArmour(uint8_t t) {
  for (int shape : EnemyShapes) ShapeTable[shape] = SquareShape(uint8_t(t + ArmourLook(shape)));
}

void TRei50_10::ExplosionBurst(TPoint C) {
  Canvas.Pen.Width = 1;
  Randomize();
  BurstColor = uint8_t(Random(5));
  DrawBurst(C, 60, clSilver);
  DrawBurst(C, 30, BurstColorValue());
}

}  // namespace Rei_10
