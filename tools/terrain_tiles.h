// The ten terrain tiles of the green asteroid, seen from above and lit from
// the top left. Each region class of the map has a look of its own; the two
// tiles of a class are the same ground with a difference; every tile joins
// without a seam whatever tile the map sets beside it.
#pragma once

#include "platform/graphics/canvas.h"

namespace art {

// The terrain tiles are numbered 1 to kTerrainTiles.
constexpr int kTerrainTiles = 10;

// Draws terrain tile `tile` (1 to 10) with its top-left pixel at (x, y).
void DrawTerrainTile(TCanvas& canvas, int tile, int x, int y);

}  // namespace art
