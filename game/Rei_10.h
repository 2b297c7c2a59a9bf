// The game window's unit: the game state, the tables and the window class.
#pragma once

#include <cstdint>

namespace Rei_10 {

// 30 columns x 400 rows of terrain tile numbers; column c, row r at c * 400 + r.
inline uint8_t TerrainMap[12000];

// Fills TerrainMap from the map's region classes, drawing the variants from
// the shared generator.
void GenerateTerrainMap();

}  // namespace Rei_10
