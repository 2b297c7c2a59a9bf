// The tile sheet, its transparency mask and the drawing of one tile.
#include <filesystem>

#include "game/Rei_10.h"

namespace Rei_10 {

std::string TileSheetFileName() {
  // A current folder that was deleted (or lies under one we may not read)
  // has no path to tell; the bare name still means the file in it.
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) return "Orvel.bmp";
  return folder.string() + std::string(1, std::filesystem::path::preferred_separator) + "Orvel.bmp";
}

void TRei50_10::LoadTileSheet() {
  TileSheet = std::make_unique<TBitmap>();
  TileSheet->LoadFromFile(TileSheetFileName());

  // The mask is black where the sheet is exactly white, white elsewhere:
  // white becomes black by a brush copy, then dest OR NOT sheet turns every
  // other pixel white.
  TileMask = std::make_unique<TBitmap>();
  TileMask->SetWidth(256);
  TileMask->SetHeight(256);
  const TRect r = Rect(0, 0, 256, 256);
  TileMask->Canvas.Brush.Color = clBlack;
  TileMask->Canvas.BrushCopy(r, *TileSheet, r, clWhite);
  TileMask->Canvas.CopyMode = MERGEPAINT;
  TileMask->Canvas.CopyRect(r, TileSheet->Canvas, r);
}

void TRei50_10::PutTile(uint8_t n, int32_t X, int32_t Y, TBitmap& D) {
  const TRect source = Rect(16 * (n % 16), 16 * (n / 16), 16 * (n % 16) + 16, 16 * (n / 16) + 16);
  const TRect dest = Rect(X, Y, X + 16, Y + 16);
  if (n == 0) return;
  if (n < 16) {
    D.Canvas.CopyMode = SRCCOPY;
    D.Canvas.CopyRect(dest, TileSheet->Canvas, source);
    return;
  }
  // Sprites: the mask whitens the tile's opaque pixels (a SRCPAINT copy),
  // then the sheet ANDs its colours into them (a SRCAND copy); under pure
  // white the destination stays. Both copies run in one pass, and leave the
  // copy mode at SRCAND as the second would.
  D.Canvas.CopyMode = SRCAND;
  D.Canvas.TransparentCopy(dest, TileMask->Canvas, TileSheet->Canvas, source);
}

}  // namespace Rei_10
