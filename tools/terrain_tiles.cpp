#include "tools/terrain_tiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "tools/periodic_noise.h"
#include "tools/ramp.h"

namespace art {

namespace {

// Emerald water of the streams (tiles 1 and 2).
constexpr TColor kWater[] = {RGB(8, 50, 54), RGB(12, 72, 72), RGB(18, 96, 88),
                             RGB(34, 124, 104), RGB(82, 170, 140), RGB(168, 222, 192)};
// The olive plains and valleys (tiles 6, 7 and 9).
constexpr TColor kPlain[] = {RGB(36, 58, 32), RGB(52, 80, 42), RGB(68, 102, 50),
                             RGB(84, 122, 58), RGB(104, 142, 68), RGB(130, 162, 84)};
// The sandy belts (tiles 5 and 10).
constexpr TColor kSand[] = {RGB(86, 82, 40), RGB(114, 108, 54), RGB(142, 134, 68),
                            RGB(168, 158, 86), RGB(194, 182, 110)};
// Shrubs on the belts.
constexpr TColor kShrub[] = {RGB(20, 46, 26), RGB(34, 74, 34), RGB(56, 104, 42), RGB(86, 134, 56)};
// The forest canopy of the islands (tile 4).
constexpr TColor kCanopy[] = {RGB(10, 38, 22), RGB(18, 62, 30), RGB(30, 90, 38),
                              RGB(50, 122, 46), RGB(84, 156, 58), RGB(132, 190, 82)};
// The dark high ground at the heart of the massifs (tile 3).
constexpr TColor kCore[] = {RGB(10, 20, 18), RGB(18, 32, 28), RGB(28, 46, 38), RGB(40, 62, 48),
                            RGB(58, 82, 60)};
// Crystals glinting on the dark high ground.
constexpr TColor kCrystal[] = {RGB(52, 128, 84), RGB(128, 222, 140)};
// The reddish-brown rock (tile 8), the one deadly ground.
constexpr TColor kRock[] = {RGB(34, 10, 8), RGB(66, 22, 16), RGB(100, 36, 24), RGB(134, 54, 34),
                            RGB(166, 80, 50), RGB(200, 118, 80)};

// Brightness contributed per unit of slope facing the light.
constexpr double kRelief = 3.0;

// Wraps a pixel coordinate into the tile.
int Wrap(int v) { return ((v % kPeriod) + kPeriod) % kPeriod; }

double Square(double v) { return v * v; }

// How much a height field faces the light from the top left at (x, y):
// positive where it rises towards the bottom right.
template <typename Height>
double Facing(Height height, int x, int y) {
  return height(Wrap(x + 1), Wrap(y + 1)) - height(Wrap(x - 1), Wrap(y - 1));
}

// A rounded bump of radius r: 1 at its centre, 0 from r on.
double Bump(double d, double r) { return d >= r ? 0.0 : Square(1.0 - Square(d / r)); }

// A crater of radius r: a bowl inside a raised rim, flat from r + 2 on.
double Crater(double d, double r) {
  if (d >= r + 2.0) return 0.0;
  const double bowl = d < r ? -(1.0 - Square(d / r)) : 0.0;
  const double rim = 0.6 * std::exp(-Square(d - r)) * (1.0 - Square(std::max(0.0, d - r) / 2.0));
  return bowl + rim;
}

// The distance from pixel (x, y) to the centre (cx, cy), without wrapping:
// features drawn with it stay inside the tile.
double Distance(int x, int y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

// A round mound seen from above: trees, boulders.
struct Dome {
  double x, y, radius;
};

// The highest of some domes over a pixel, and how it faces the light from
// the top left: -1 (away) to 1 (towards). index is -1 where no dome covers.
struct DomeHit {
  int index;
  double light;
};

// The highest of `domes` over (x, y), wrapped around the tile; `rough`
// bends the outlines with noise.
DomeHit HighestDome(std::span<const Dome> domes, int x, int y, double rough, uint32_t seed) {
  DomeHit hit{-1, 0.0};
  double best = 0.0;
  const double bend = rough * (PeriodicNoise(x, y, 2, seed) - 0.5);
  for (size_t i = 0; i < domes.size(); ++i) {
    const Dome& d = domes[i];
    const double dx = WrappedOffset(d.x, x), dy = WrappedOffset(d.y, y);
    const double r = std::hypot(dx, dy) + bend;
    if (r >= d.radius) continue;
    const double h = std::sqrt(1.0 - Square(r / d.radius));
    if (h * d.radius <= best) continue;
    best = h * d.radius;
    hit = {static_cast<int>(i), (-dx / d.radius - dy / d.radius + 1.4 * h) / std::sqrt(2.0 + 1.96)};
  }
  return hit;
}

// Shades a field of domes: lit from the top left, each outlined in `edge`
// along its bottom and right sides, `gap` where none lies.
TColor DomePixel(std::span<const Dome> domes, Ramp ramp, TColor edge, TColor gap, double rough,
                 uint32_t seed, int x, int y) {
  const DomeHit hit = HighestDome(domes, x, y, rough, seed);
  if (hit.index < 0) return gap;
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
    if (HighestDome(domes, Wrap(x + dx), Wrap(y + dy), rough, seed).index != hit.index) return edge;
  }
  return Shade(ramp, 0.2 + 0.75 * hit.light, x, y, 0.4);
}

// --- Plains: tiles 7 (smooth), 6 (with a pit) and 9 (with a crater) share one
// grassy base; their features keep two pixels clear of the tile's edges.

// Pebbles of the smooth plain.
constexpr Spot kPebbles[] = {{4.5, 10}, {11, 5}};
// The pit of the pocked plain.
constexpr Spot kPit = {9, 6.5};
constexpr double kPitRadius = 2.2;
// The crater of the cratered plain.
constexpr Spot kBigCrater = {7.5, 8};
constexpr double kBigCraterRadius = 4.2;

double PlainHeight(int tile, int x, int y) {
  double h = 0;
  if (tile == 7) {
    for (const Spot& p : kPebbles) h += 0.4 * Bump(Distance(x, y, p.x, p.y), 1.6);
  } else if (tile == 6) {
    h += 0.8 * Crater(Distance(x, y, kPit.x, kPit.y), kPitRadius);
  } else {
    h += 1.1 * Crater(Distance(x, y, kBigCrater.x, kBigCrater.y), kBigCraterRadius);
  }
  return h;
}

TColor PlainPixel(int tile, int x, int y) {
  // Blades of grass, a lit tip over a dark foot, the same in all three tiles.
  constexpr double kBlades = 0.94;
  if (LatticeValue(x, y, 13) > kBlades) return kPlain[4];
  if (LatticeValue(x, Wrap(y - 1), 13) > kBlades) return kPlain[1];
  double tone = 0.48 + 0.35 * (PeriodicNoise(x, y, 8, 14) - 0.5) + 0.15 * (PeriodicNoise(x, y, 2, 15) - 0.5);
  // Crater floors lie in dust a shade darker than the plain.
  if (tile == 9 && Distance(x, y, kBigCrater.x, kBigCrater.y) < kBigCraterRadius - 1) tone -= 0.12;
  const auto height = [tile](int hx, int hy) { return PlainHeight(tile, hx, hy); };
  return Shade(kPlain, tone + kRelief * Facing(height, x, y), x, y, 0.5);
}

// --- Water: tiles 1 and 2 share the rippled stream; each has its own glints.

// Ripple crests run slantwise across the stream.
double Swell(int x, int y) {
  constexpr double kTau = 2.0 * std::numbers::pi;
  return std::sin(kTau * (2 * x + y) / 16.0 + 1.3 * std::sin(kTau * y / 16.0) + 3.0 * PeriodicNoise(x, y, 4, 21));
}

constexpr Spot kGlints1[] = {{4, 5}, {11, 12}};
constexpr Spot kGlints2[] = {{10, 3}, {4, 11}};

TColor WaterPixel(int tile, int x, int y) {
  for (const Spot& g : tile == 1 ? kGlints1 : kGlints2) {
    if (y == g.y && std::fabs(x - g.x) < 1.5) return x == g.x ? kWater[5] : kWater[4];
  }
  const double swell = Swell(x, y);
  double tone = 0.4 + 0.3 * (PeriodicNoise(x, y, 8, 22) - 0.5);
  if (swell > 0.8) tone += 0.25;
  if (swell < -0.85) tone -= 0.15;
  return Shade(kWater, tone, x, y, 0.4);
}

// --- Sand: tiles 5 and 10 share the rippled base; 10 holds a shrub.

constexpr Spot kShrubCentre = {7.5, 7.5};

double SandHeight(int x, int y) {
  constexpr double kTau = 2.0 * std::numbers::pi;
  const double wave = std::sin(kTau * (x + y) / 8.0 + 1.1 * std::sin(kTau * y / 16.0));
  return 0.18 * wave + 0.3 * PeriodicNoise(x, y, 4, 31);
}

TColor SandPixel(int tile, int x, int y) {
  if (tile == 10) {
    const double d = Distance(x, y, kShrubCentre.x, kShrubCentre.y);
    const double leaves = d + 1.6 * (PeriodicNoise(x, y, 2, 33) - 0.5);
    if (leaves < 3.6) {
      return Shade(kShrub, 0.85 - 0.14 * (x - kShrubCentre.x + y - kShrubCentre.y) - 0.1 * d, x, y);
    }
    // The shrub's shadow falls to the bottom right.
    if (Distance(x - 1, y - 1, kShrubCentre.x, kShrubCentre.y) < 4.0) return kSand[0];
  }
  const double tone = 0.45 + 0.8 * (PeriodicNoise(x, y, 8, 32) - 0.5);
  return Shade(kSand, tone + 2.0 * kRelief * Facing(SandHeight, x, y), x, y);
}

// --- Forest: tile 4, the islands, a canopy of round tree crowns.

constexpr Dome kCrowns[] = {{4, 4, 4.2}, {12, 3, 3.8}, {8.5, 9.5, 4.4}, {1.5, 11, 3.6},
                            {14, 11.5, 3.8}, {6, 15, 3.4}, {11, 15.5, 2.6}};

TColor CanopyPixel(int x, int y) { return DomePixel(kCrowns, kCanopy, kCanopy[1], kCanopy[0], 1.2, 41, x, y); }

// --- Dark high ground: tile 3, cracked basalt with a few crystals.

constexpr Spot kSlabs[] = {{3, 3}, {12, 5}, {6, 11}, {14, 14}};
constexpr Spot kCrystals[] = {{5, 12}, {13, 4}};

double CoreHeight(int x, int y) { return 0.6 * PeriodicNoise(x, y, 4, 51) + 0.3 * PeriodicNoise(x, y, 2, 52); }

TColor CorePixel(int x, int y) {
  for (const Spot& c : kCrystals) {
    const double d = Distance(x, y, c.x, c.y);
    if (d < 0.5) return kCrystal[1];
    if (d < 1.1) return kCrystal[0];
  }
  const CellDistances cell = NearestSpots(x, y, kSlabs);
  if (cell.second - cell.nearest < 0.6) return kCore[0];  // the cracks
  return Shade(kCore, 0.35 + 0.4 * (CoreHeight(x, y) - 0.45) + kRelief * Facing(CoreHeight, x, y), x, y, 0.4);
}

// --- Rock: tile 8, a jumble of boulders with deep crevices.

constexpr Dome kBoulders[] = {{3.5, 4, 5}, {11.5, 3, 4.6}, {8, 10.5, 5.4}, {15, 11, 4.2},
                              {2, 13.5, 4.2}, {12.5, 15.5, 3.4}, {7.5, 0, 3}};

TColor RockPixel(int x, int y) { return DomePixel(kBoulders, kRock, kRock[1], kRock[0], 2.0, 61, x, y); }

TColor TerrainPixel(int tile, int x, int y) {
  switch (tile) {
    case 1:
    case 2: return WaterPixel(tile, x, y);
    case 3: return CorePixel(x, y);
    case 4: return CanopyPixel(x, y);
    case 5:
    case 10: return SandPixel(tile, x, y);
    case 8: return RockPixel(x, y);
    default: return PlainPixel(tile, x, y);  // 6, 7 and 9
  }
}

}  // namespace

void DrawTerrainTile(TCanvas& canvas, int tile, int x, int y) {
  for (int ty = 0; ty < kPeriod; ++ty) {
    for (int tx = 0; tx < kPeriod; ++tx) canvas.SetPixel(x + tx, y + ty, TerrainPixel(tile, tx, ty));
  }
}

}  // namespace art
