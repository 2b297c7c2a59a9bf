// The player's shuttle, seen from above, nose up: one 32 x 32 pixel map
// shown in four looks (the tile sheet, the two pictures, the icon).
#pragma once

#include "platform/graphics/canvas.h"

namespace art {

// The shuttle's side in pixels.
constexpr int kShuttleSize = 32;

// The ways the shuttle is shown.
enum class ShuttleLook {
  Sheet,    // the game sprite: teal cockpit glass on transparent white
  OnTeal,   // the picture of the reserve indicators and dialogs
  OnBlack,  // the picture of the black title screen
  Icon,     // the application icon, in the 16 standard colours on olive
};

// Draws the shuttle with its background, top-left pixel at (x, y).
void DrawShuttle(TCanvas& canvas, int x, int y, ShuttleLook look);

}  // namespace art
