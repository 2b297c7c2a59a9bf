// Noise that repeats every tile: terrain textures built from it join
// seamlessly with themselves and with any tile built on the same base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace art {

// The side of a terrain tile, and so the period of every texture.
constexpr int kPeriod = 16;

// Wraps a pixel coordinate into the tile.
int WrapPixel(int v);

// A pseudo-random value in [0, 1) for a lattice point and a seed.
double LatticeValue(int ix, int iy, uint32_t seed);

// Smooth value noise in [0, 1) on a lattice of `cell` pixels (a divisor
// of kPeriod), repeating every kPeriod pixels in both directions.
double PeriodicNoise(double x, double y, int cell, uint32_t seed);

// The shortest step from `from` to `to` on the circle of one tile side,
// in [-kPeriod / 2, kPeriod / 2].
double WrappedOffset(double from, double to);

// A point of a tile, in pixels.
struct Spot {
  double x;
  double y;
};

// The nearest and second-nearest of some spots, for cell patterns.
struct CellDistances {
  double nearest;
  double second;
  size_t index;  // of the nearest spot
};

// The wrapped distances from (x, y) to the two nearest of `spots`.
CellDistances NearestSpots(double x, double y, std::span<const Spot> spots);

// Spots scattered over the tile, one at a random place in each cell of a
// perSide x perSide grid, row by row: evenly spread, yet in no pattern.
std::vector<Spot> ScatteredSpots(int perSide, uint32_t seed);

}  // namespace art
