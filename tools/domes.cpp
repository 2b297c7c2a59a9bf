/*
 * Treats each mound as a hemisphere and lets the one standing highest over a pixel own it.
 * DomePixel compares that owner with the neighbours' owners to find outlines, then turns the light
 * on the surface into a ramp shade. Nothing is kept between calls, so a pixel's colour depends
 * only on the arguments.
 */
#include "tools/domes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/periodic_noise.h"

namespace art {

namespace {

// The dome over a pixel, and how its surface there faces the light from
// the top left: -1 (away) to 1 (towards). index is -1 where none covers.
struct DomeHit {
  int index;
  double light;
};

DomeHit HighestDome(std::span<const Dome> domes, int x, int y, const DomeStyle& s) {
  DomeHit hit{-1, 0.0};
  double best = 0.0;
  // Noise less 0.5 is centred on zero, so a rough of 2 moves outlines by at most one pixel either
  // way.
  const double bend = s.rough * (PeriodicNoise(x, y, 2, s.seed) - 0.5);
  for (size_t i = 0; i < domes.size(); ++i) {
    const Dome& d = domes[i];
    const double dx = s.wrap ? WrappedOffset(d.x, x) : x - d.x;
    const double dy = s.wrap ? WrappedOffset(d.y, y) : y - d.y;
    const double r = std::hypot(dx, dy) + bend;
    if (r >= d.radius) continue;
    // Height of a hemisphere: radius 5 at distance 3 gives 4. The strict comparison below leaves
    // ties with the earlier dome.
    const double height = std::sqrt(1.0 - (r / d.radius) * (r / d.radius)) * d.radius;
    if (height <= best) continue;
    best = height;
    // The surface's normal, against the light coming from up, left and above.
    const double nx = dx / d.radius, ny = dy / d.radius;
    // A negative bend can admit pixels just outside the true radius, where the root's argument
    // would be negative without the clamp.
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    hit = {static_cast<int>(i), (-nx - ny + 1.4 * nz) / std::sqrt(2.0 + 1.96)};
  }
  return hit;
}

}  // namespace

bool DomePixel(std::span<const Dome> domes, const DomeStyle& s, int x, int y, TColor& out) {
  const DomeHit hit = HighestDome(domes, x, y, s);
  if (hit.index < 0) return false;
  // Looking only right, down and diagonally between them puts the outline on the bottom and right
  // sides.
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
    const int nx = s.wrap ? WrapPixel(x + dx) : x + dx, ny = s.wrap ? WrapPixel(y + dy) : y + dy;
    if (HighestDome(domes, nx, ny, s).index != hit.index) {
      out = s.edge;
      return true;
    }
  }
  const double grain = s.texture * (PeriodicNoise(x, y, 2, s.seed + 1) - 0.5);
  out = Shade(s.ramp, 0.2 + 0.75 * hit.light + grain, x, y, 0.4);
  return true;
}

bool InShadow(std::span<const Dome> domes, int x, int y, double reach) {
  for (const Dome& d : domes) {
    // Steps back towards the light: with reach 2, pixel (10, 10) tests (8, 8). Offsets here are
    // not wrapped.
    if (std::hypot(x - reach - d.x, y - reach - d.y) < d.radius) return true;
  }
  return false;
}

std::vector<Dome> ScatteredDomes(int perSide, double minRadius, double maxRadius, uint32_t seed) {
  const std::vector<Spot> spots = ScatteredSpots(perSide, seed);
  std::vector<Dome> domes;
  for (size_t k = 0; k < spots.size(); ++k) {
    const int i = static_cast<int>(k) % perSide, j = static_cast<int>(k) / perSide;
    // ScatteredSpots uses seed and seed + 1 for positions, so radii take seed + 2.
    const double pick = LatticeValue(i, j, seed + 2);
    domes.push_back({spots[k].x, spots[k].y, minRadius + (maxRadius - minRadius) * pick});
  }
  return domes;
}

}  // namespace art
