// The ten terrain tiles of the green asteroid, seen from above. Each tile
// joins seamlessly with itself and with the other tile of its class.
#pragma once

#include "platform/graphics/canvas.h"

namespace art {

// The terrain tiles are numbered 1 to kTerrainTiles.
constexpr int kTerrainTiles = 10;

// Draws terrain tile `tile` (1 to 10) with its top-left pixel at (x, y).
void DrawTerrainTile(TCanvas& canvas, int tile, int x, int y);

}  // namespace art
