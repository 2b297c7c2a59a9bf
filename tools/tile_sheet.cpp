#include "tools/tile_sheet.h"

#include "tools/armour_tiles.h"
#include "tools/mothership_art.h"
#include "tools/shuttle_art.h"
#include "tools/terrain_tiles.h"

namespace art {

namespace {

constexpr int kTile = 16;

// The sheet position of tile n's top-left pixel.
int TileX(int n) { return kTile * (n % 16); }
int TileY(int n) { return kTile * (n / 16); }

// The first tile of each enemy block, from four shells down to one; even
// blocks of the pairs are worn by one half of the squadron, odd by the other.
constexpr int kFirstArmourTile = 16, kLastArmourTile = 30;
// The top-left tiles of the shuttle and of the mothership.
constexpr int kShuttleTile = 48, kMothershipTile = 50;

// The tiles of row 0 the game never draws, kept black so no white hides there.
constexpr TColor kUnusedTerrain = clBlack;

}  // namespace

void DrawTileSheet(TBitmap& sheet) {
  sheet.SetSize(kSheetSize, kSheetSize);
  TCanvas& canvas = sheet.Canvas;
  canvas.Brush.Color = clWhite;
  canvas.FillRect(Rect(0, kTile, kSheetSize, kSheetSize));
  canvas.Brush.Color = kUnusedTerrain;
  canvas.FillRect(Rect(0, 0, kSheetSize, kTile));
  for (int n = 1; n <= kTerrainTiles; ++n) DrawTerrainTile(canvas, n, TileX(n), TileY(n));
  for (int t = kFirstArmourTile; t <= kLastArmourTile; t += 2) {
    const ArmourFamily family = t % 4 == 0 ? ArmourFamily::Crimson : ArmourFamily::Cobalt;
    const int shells = kMostShells - (t - kFirstArmourTile) / 4;
    DrawArmour(canvas, TileX(t), TileY(t), family, shells);
  }
  DrawShuttle(canvas, TileX(kShuttleTile), TileY(kShuttleTile), ShuttleLook::Sheet);
  DrawMothership(canvas, TileX(kMothershipTile), TileY(kMothershipTile));
}

}  // namespace art
