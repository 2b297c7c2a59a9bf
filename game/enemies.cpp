// The enemy squadron: sway, jitter and descent, ramming, and the laser one
// of them fires down the window every tick.
#include "game/Rei_10.h"
#include "platform/rtl/random.h"

namespace Rei_10 {

void TRei50_10::MoveEnemies() {
  const TSlot& player = Slots[PlayerSlot];
  for (int e = 0; e < 5; ++e) {
    TSlot& enemy = Slots[EnemySlot(e)];
    if (enemy.Active != 1 || enemy.Moving != 1) continue;
    // The squadron shares one descent clock; each enemy adds its own sway.
    enemy.Y = SwayTable[enemy.Phase] + Descent / 2;
    if (++enemy.Phase > 20) enemy.Phase = 0;
    if (enemy.X > 0 && enemy.X < 448) {
      const int32_t a = int32_t(Random(4));
      const int32_t b = int32_t(Random(4));
      enemy.X += a - b;
    }
    if (enemy.X <= 0) enemy.X += int32_t(Random(4));
    if (enemy.X >= 448) enemy.X -= int32_t(Random(4));
    if (++Descent > 960) Descent = -400;
    // Ramming: the ship's centre strictly inside the enemy's square.
    const int64_t cx = int64_t(player.X) + 16, cy = int64_t(player.Y) + 16;
    if (enemy.X < cx && cx < enemy.X + 32 && enemy.Y < cy && cy < enemy.Y + 32 && player.Active == 1 &&
        GameRunning != 0) {
      KillPlayer();
    }
  }
}

void TRei50_10::EnemyLaser() {
  Randomize();
  FiringEnemy = uint8_t(Random(5));
  Canvas.Pen.Width = 2;
  const TSlot& enemy = Slots[EnemySlot(FiringEnemy)];
  if (enemy.Active != 1 || enemy.Y <= 50) return;
  Canvas.Pen.Color = clYellow;
  Canvas.MoveTo(enemy.X + 16, enemy.Y + 32);
  Canvas.LineTo(enemy.X + 16, 480);
  const TSlot& player = Slots[PlayerSlot];
  const int64_t centre = int64_t(player.X) + 16;
  if (enemy.X + 12 < centre && centre < enemy.X + 20 && enemy.Y < player.Y && player.Active == 1 && GameRunning != 0) {
    KillPlayer();
  }
}

}  // namespace Rei_10
