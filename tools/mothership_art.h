// The mothership, seen from above: a great armoured disc ringed by sixteen
// beam emitters, with a glass command dome at its heart.
#pragma once

#include "platform/graphics/canvas.h"

namespace art {

// The mothership's picture size in pixels (13 x 12 tiles).
constexpr int kMothershipWidth = 208;
constexpr int kMothershipHeight = 192;

// Draws the mothership on transparent white, top-left pixel at (x, y).
void DrawMothership(TCanvas& canvas, int x, int y);

}  // namespace art
