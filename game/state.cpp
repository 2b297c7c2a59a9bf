// The unit's state at program start.
#include "game/Rei_10.h"

#include <algorithm>

namespace Rei_10 {
namespace {

// The mothership: 13 x 12 tiles from sheet row 3, column 2 on.
TShapeRecord Mothership() {
  TShapeRecord r{13, 12, {}};
  for (int k = 0; k < 12; ++k) {
    for (int col = 0; col < 13; ++col) r.Tiles[k * 13 + col] = uint8_t(16 * (k + 3) + 2 + col);
  }
  return r;
}

}  // namespace

TShapeRecord SquareShape(uint8_t t) {
  TShapeRecord r{2, 2, {}};
  r.Tiles[0] = t;
  r.Tiles[1] = uint8_t(t + 1);
  r.Tiles[2] = uint8_t(t + 16);
  r.Tiles[3] = uint8_t(t + 17);
  return r;
}

void InitializeUnit() {
  Slots = {};
  GameRunning = 0;
  VictoryFlight = 0;
  Stage = 0;
  StageHits = 0;
  MotherHits = 0;
  Descent = 0;
  FiringEnemy = 0;
  BurstColor = 0;
  MapRow = 0;
  RingTop = 16;
  RingFeedY = 0;
  LapRows = 0;
  std::fill(std::begin(TerrainMap), std::end(TerrainMap), 0);
  // The enemies start in four-shell armour.
  ShapeTable = {SquareShape(48), SquareShape(16), SquareShape(18), Mothership(), SquareShape(16), SquareShape(18),
                SquareShape(16)};
  TileSheet.reset();
  TileMask.reset();
  BackRing.reset();
  FrameBitmap.reset();
}

}  // namespace Rei_10
