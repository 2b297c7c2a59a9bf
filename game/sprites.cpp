// Sprite shapes drawn tile by tile into the frame, clipped to whole tiles.
#include "game/Rei_10.h"
#include "game/wrap32.h"

namespace Rei_10 {

void TRei50_10::DrawSprite(uint8_t n, int32_t X, int32_t Y, TBitmap& D) {
  if (n > 6) return;
  // Playfield (X, Y) lies at (X + 16, Y + 16) in the frame's margin-framed picture.
  DrawTileBlock(ShapeTable[n], Add32(X, 16), Add32(Y, 16), D);
}

void TRei50_10::DrawTileBlock(const TShapeRecord& R, int32_t X, int32_t Y, TBitmap& D) {
  size_t i = 0;
  for (int row = 0; row < R.Height; ++row) {
    for (int col = 0; col < R.Width; ++col) {
      // 64-bit: a slot far outside the window must not overflow.
      const int64_t x = int64_t(X) + 16 * col;
      const int64_t y = int64_t(Y) + 16 * row;
      if (x >= 0 && x <= 496 && y >= 0 && y <= 448) PutTile(R.Tiles[i], int32_t(x), int32_t(y), D);
      ++i;
    }
  }
}

void TRei50_10::DrawSlots() {
  for (const TSlot& slot : Slots) {
    if (slot.Active == 1) DrawSprite(slot.Shape, slot.X, slot.Y, *FrameBitmap);
  }
}

}  // namespace Rei_10
