// The game's tile sheet: 16 x 16 tiles of 16 x 16 pixels, holding the
// terrain in row 0 and the sprites, on transparent white, below it.
#pragma once

#include "platform/graphics/bitmap.h"

namespace art {

// The sheet's side in pixels.
constexpr int kSheetSize = 256;

// Draws the whole sheet into `sheet`, resizing it.
void DrawTileSheet(TBitmap& sheet);

}  // namespace art
