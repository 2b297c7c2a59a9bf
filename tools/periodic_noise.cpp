/*
 * Builds repeating textures from a hash of lattice points, with no stored state: equal arguments
 * give equal results. PeriodicNoise blends the hashed values of four wrapped corners, while
 * ScatteredSpots uses them to jitter points that NearestSpots measures across the tile's edges.
 */
#include "tools/periodic_noise.h"

#include <cmath>

namespace art {

namespace {

// Wraps a lattice index into 0 .. n - 1.
int Wrap(int i, int n) { return ((i % n) + n) % n; }

// Smoothstep weight of a fractional position.
double Fade(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

int WrapPixel(int v) { return Wrap(v, kPeriod); }

double LatticeValue(int ix, int iy, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(ix) * 0x85EBCA77u ^
               static_cast<uint32_t>(iy) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Keeping 24 bits and dividing by 2^24 means the result never reaches 1.
  return (h >> 8) / double(1u << 24);
}

double PeriodicNoise(double x, double y, int cell, uint32_t seed) {
  // With cell 2 there are 8 lattice points, so the corner after 7 wraps to 0.
  const int n = kPeriod / cell;
  const double gx = x / cell, gy = y / cell;
  // Floor, unlike a plain cast, keeps the fractions non-negative for negative coordinates.
  const int x0 = static_cast<int>(std::floor(gx)), y0 = static_cast<int>(std::floor(gy));
  const double fx = Fade(gx - x0), fy = Fade(gy - y0);
  auto at = [&](int dx, int dy) { return LatticeValue(Wrap(x0 + dx, n), Wrap(y0 + dy, n), seed); };
  const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
  const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
  return top + (bottom - top) * fy;
}

double WrappedOffset(double from, double to) {
  // From 15 to 1 the remainder is -14, which becomes 2 once a period is added.
  const double d = std::fmod(to - from, kPeriod);
  if (d > kPeriod / 2.0) return d - kPeriod;
  if (d < -kPeriod / 2.0) return d + kPeriod;
  return d;
}

CellDistances NearestSpots(double x, double y, std::span<const Spot> spots) {
  // An empty span returns these values, so index 0 then names no spot.
  CellDistances result{1e9, 1e9, 0};
  for (size_t i = 0; i < spots.size(); ++i) {
    const double d = std::hypot(WrappedOffset(spots[i].x, x), WrappedOffset(spots[i].y, y));
    if (d < result.nearest) {
      result.second = result.nearest;
      result.nearest = d;
      result.index = i;
    } else if (d < result.second) {
      result.second = d;
    }
  }
  return result;
}

std::vector<Spot> ScatteredSpots(int perSide, uint32_t seed) {
  std::vector<Spot> spots;
  const double cell = double(kPeriod) / perSide;
  for (int j = 0; j < perSide; ++j) {
    for (int i = 0; i < perSide; ++i) {
      spots.push_back({cell * (i + LatticeValue(i, j, seed)), cell * (j + LatticeValue(i, j, seed + 1))});
    }
  }
  return spots;
}

}  // namespace art
