// The enemies' armour: nested square shells around a core, seen from above,
// so that losing a shell visibly blows the outer square away.
#pragma once

#include "platform/graphics/canvas.h"

namespace art {

// The side of an enemy in pixels, and its most shells.
constexpr int kEnemySize = 32;
constexpr int kMostShells = 4;

// The two looks of the squadron.
enum class ArmourFamily {
  Crimson,  // enemies with shapes 1, 4 and 6
  Cobalt,   // enemies with shapes 2 and 5
};

// Draws an enemy with `shells` (1 to 4) shells on transparent white,
// top-left pixel at (x, y).
void DrawArmour(TCanvas& canvas, int x, int y, ArmourFamily family, int shells);

}  // namespace art
