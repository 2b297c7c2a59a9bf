// The player's shuttle, seen from above, nose up: one 32 x 32 pixel map
// shown in four looks (the tile sheet, the two pictures, the icon), and
// the desktop's icons, for which it is redrawn at 16 and 24 pixels.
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

// The background of the desktop icons, which their files make transparent.
constexpr TColor kDesktopIconTransparent = clWhite;

// Draws the shuttle of the desktop icons at (0, 0), `side` 16, 24 or 32
// pixels: the pictures' hull and canopy on kDesktopIconTransparent, the two
// smaller ones redrawn pixel by pixel rather than scaled.
void DrawDesktopShuttle(TCanvas& canvas, int side);

}  // namespace art
