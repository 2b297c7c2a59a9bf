// Fields of round mounds seen from above (tree crowns, boulders, clumps of
// clover, bushes), lit from the top left like everything on the ground.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/color.h"
#include "tools/ramp.h"

namespace art {

// A round mound: its centre and radius in pixels of a tile.
struct Dome {
  double x, y, radius;
};

// The look of a field of domes.
struct DomeStyle {
  Ramp ramp;       // the shades of the domes, dark to light
  TColor edge;     // the outline along each dome's bottom and right sides
  double rough;    // how far noise bends the outlines
  double texture;  // how much leaf or grain noise breaks up the shading
  bool wrap;       // whether the domes run over the tile's edges into its neighbours
  uint32_t seed;   // of the noise
};

// Shades the highest dome over pixel (x, y) of a tile into `out`, lit from
// the top left and outlined along its bottom and right sides; false where
// no dome lies.
bool DomePixel(std::span<const Dome> domes, const DomeStyle& style, int x, int y, TColor& out);

// True where one of `domes` casts its shadow on the ground at (x, y): the
// light from the top left throws it `reach` pixels down and to the right.
bool InShadow(std::span<const Dome> domes, int x, int y, double reach);

// Domes scattered over a tile, one at a random place in each cell of a
// perSide x perSide grid, their radii from minRadius to maxRadius: a field
// evenly covered, with no one motif that would mark out the tiles.
std::vector<Dome> ScatteredDomes(int perSide, double minRadius, double maxRadius, uint32_t seed);

}  // namespace art
