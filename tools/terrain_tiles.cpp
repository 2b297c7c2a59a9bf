#include "tools/terrain_tiles.h"

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "tools/domes.h"
#include "tools/periodic_noise.h"
#include "tools/ramp.h"

namespace art {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Emerald water of the streams (tiles 1 and 2).
constexpr TColor kWater[] = {RGB(10, 42, 54), RGB(14, 62, 72), RGB(20, 84, 90),
                             RGB(30, 108, 106), RGB(66, 150, 136), RGB(164, 220, 198)};
// The light olive meadow of the open valleys (tile 7).
constexpr TColor kMeadow[] = {RGB(62, 78, 34), RGB(84, 102, 42), RGB(106, 124, 52),
                              RGB(128, 144, 62), RGB(152, 164, 78), RGB(182, 190, 104)};
// The deep green grass of the plains (tiles 6 and 9).
constexpr TColor kLush[] = {RGB(26, 52, 30), RGB(38, 72, 38), RGB(52, 92, 46),
                            RGB(70, 112, 54), RGB(92, 132, 64), RGB(124, 160, 84)};
// Bushes on the plains.
constexpr TColor kBush[] = {RGB(14, 36, 24), RGB(24, 58, 30), RGB(38, 84, 38), RGB(62, 114, 48),
                            RGB(98, 148, 66)};
// The sandy belts (tiles 5 and 10).
constexpr TColor kSand[] = {RGB(146, 124, 78), RGB(172, 150, 96), RGB(194, 172, 114),
                            RGB(212, 192, 132), RGB(228, 212, 158)};
// Dry scrub on the belts.
constexpr TColor kScrub[] = {RGB(56, 62, 30), RGB(82, 90, 40), RGB(112, 118, 54), RGB(146, 148, 74)};
// The forest canopy of the islands (tile 4).
constexpr TColor kCanopy[] = {RGB(8, 30, 20), RGB(14, 50, 28), RGB(24, 76, 36),
                              RGB(40, 106, 44), RGB(70, 140, 56), RGB(120, 180, 80)};
// The dark basalt at the heart of the massifs (tile 3).
constexpr TColor kBasalt[] = {RGB(12, 12, 20), RGB(22, 22, 34), RGB(34, 33, 50), RGB(48, 46, 68),
                              RGB(68, 64, 90)};
// Crystals glinting on the basalt.
constexpr TColor kCrystal[] = {RGB(54, 132, 140), RGB(150, 232, 226)};
// The reddish-brown rock (tile 8), the one deadly ground.
constexpr TColor kRock[] = {RGB(34, 10, 8), RGB(66, 22, 16), RGB(100, 36, 24), RGB(134, 54, 34),
                            RGB(166, 80, 50), RGB(200, 118, 80)};

// Brightness contributed per unit of slope facing the light.
constexpr double kRelief = 3.0;

// How much a height field faces the light from the top left at (x, y):
// positive where it rises towards the bottom right.
template <typename Height>
double Facing(Height height, int x, int y) {
  return height(WrapPixel(x + 1), WrapPixel(y + 1)) - height(WrapPixel(x - 1), WrapPixel(y - 1));
}

// A few pixels that stand out of a ground: a tuft, a pebble, a glint.
struct Speck {
  int x, y;
};

bool AtSpeck(std::span<const Speck> specks, int x, int y, int dx, int dy) {
  for (const Speck& s : specks) {
    if (x == s.x + dx && y == s.y + dy) return true;
  }
  return false;
}

// --- Grass: tile 7 is the light meadow of the open valleys; tile 6 is the
// same meadow overgrown with clumps of deep green clover, the ground of the
// plains, and tile 9 the plains with bushes. Where a clover field meets the
// meadow its clumps break off, so the two join in a ragged line.

// Tufts of each tile: a lit fan of blades over a dark root. None is centred,
// and each tile has its own, so that no motif repeats across a field.
constexpr Speck kMeadowTufts[] = {{3, 4}, {12, 6}, {6, 13}, {13, 14}};
constexpr Speck kPlainTufts[] = {{11, 3}, {4, 8}, {13, 12}};
constexpr Speck kScrubTufts[] = {{12, 13}, {3, 4}};
// Bushes of tile 9, clear of the edges with their shadows.
constexpr Dome kBushes[] = {{4.5, 9.5, 3.3}, {11.0, 4.5, 2.4}};

double GrassTone(int x, int y) {
  return 0.5 + 0.22 * (PeriodicNoise(x, y, 4, 14) - 0.5) + 0.16 * (PeriodicNoise(x, y, 2, 15) - 0.5);
}

TColor GrassPixel(std::span<const Speck> tufts, bool clover, int x, int y) {
  static const std::vector<Dome> clumps = ScatteredDomes(4, 1.8, 2.8, 71);
  TColor clump;
  if (clover && DomePixel(clumps, {kLush, kLush[1], 0.8, 0.3, true, 71}, x, y, clump)) return clump;
  // A tuft: three lit blade tips fanning out above a dark root.
  if (AtSpeck(tufts, x, y, 0, 0)) return kMeadow[1];
  if (AtSpeck(tufts, x, y, -1, -1) || AtSpeck(tufts, x, y, 1, -1) || AtSpeck(tufts, x, y, 0, -2)) return kMeadow[4];
  // Single blades all over: a lit tip over a dark foot.
  constexpr double kBlades = 0.92;
  if (LatticeValue(x, y, 13) > kBlades) return kMeadow[4];
  if (LatticeValue(x, WrapPixel(y - 1), 13) > kBlades) return kMeadow[1];
  return Shade(kMeadow, GrassTone(x, y), x, y, 0.5);
}

TColor BushedGrassPixel(int x, int y) {
  TColor bush;
  const DomeStyle style{kBush, kBush[0], 1.2, 0.5, false, 91};
  if (DomePixel(kBushes, style, x, y, bush)) return bush;
  if (InShadow(kBushes, x, y, 1.5)) return kLush[0];
  return GrassPixel(kScrubTufts, true, x, y);
}

// --- Water: tiles 1 and 2 share the rippled stream; each has its own glints.

// Ripples run across the stream, nearly level, bent by the current.
double Swell(int x, int y) {
  return std::sin(kTau * (x + 3 * y) / 16.0 + 2.5 * PeriodicNoise(x, y, 4, 21));
}

// Each tile has its own glints, and its ripples break up into short dashes
// at its own places, so that the stream shows no pattern from tile to tile.
struct Stream {
  std::span<const Speck> glints;
  uint32_t dashes;  // the seed of the noise that breaks the crests
};

constexpr Speck kGlints1[] = {{5, 6}};
constexpr Speck kGlints2[] = {{12, 11}, {3, 2}};
constexpr Stream kStream1 = {kGlints1, 24};
constexpr Stream kStream2 = {kGlints2, 25};

TColor WaterPixel(const Stream& stream, int x, int y) {
  if (AtSpeck(stream.glints, x, y, 0, 0)) return kWater[5];
  if (AtSpeck(stream.glints, x, y, -1, 0)) return kWater[4];
  double tone = 0.4 + 0.2 * (PeriodicNoise(x, y, 4, 22) - 0.5) + 0.1 * (PeriodicNoise(x, y, 2, 23) - 0.5);
  const double swell = Swell(x, y);
  if (swell > 0.8 && PeriodicNoise(x, y, 4, stream.dashes) > 0.5) tone += 0.3;
  if (swell < -0.9) tone -= 0.1;
  return Shade(kWater, tone, x, y, 0.4);
}

// --- Sand: tiles 5 and 10 share a soft, gently rippled base; 10 holds a
// clump of dry scrub.

constexpr Speck kPebbles10[] = {{12, 12}};
constexpr Dome kScrub10[] = {{5.5, 5.5, 2.9}};

double SandHeight(int x, int y) {
  const double wave = std::sin(kTau * (x + 2 * y) / 16.0 + 1.6 * PeriodicNoise(x, y, 8, 34));
  return 0.05 * wave + 0.12 * PeriodicNoise(x, y, 4, 31);
}

TColor SandPixel(std::span<const Speck> pebbles, int x, int y) {
  // A pebble: a lit top over its shadow.
  if (AtSpeck(pebbles, x, y, 0, 0)) return kSand[4];
  if (AtSpeck(pebbles, x, y, 1, 1) || AtSpeck(pebbles, x, y, 0, 1)) return kSand[0];
  if (LatticeValue(x, y, 35) > 0.95) return kSand[1];  // darker grains
  const double tone = 0.55 + 0.2 * (PeriodicNoise(x, y, 4, 32) - 0.5);
  return Shade(kSand, tone + kRelief * Facing(SandHeight, x, y), x, y, 0.35);
}

TColor ScrubSandPixel(int x, int y) {
  TColor scrub;
  const DomeStyle style{kScrub, kScrub[0], 1.6, 0.6, false, 36};
  if (DomePixel(kScrub10, style, x, y, scrub)) return scrub;
  if (InShadow(kScrub10, x, y, 1.5)) return kSand[0];
  return SandPixel(kPebbles10, x, y);
}

// --- Forest: tile 4, the islands, a canopy of round tree crowns of many sizes.

TColor CanopyPixel(int x, int y) {
  static const std::vector<Dome> crowns = ScatteredDomes(3, 2.8, 4.0, 41);
  TColor crown = kCanopy[0];
  DomePixel(crowns, {kCanopy, kCanopy[1], 1.2, 0.35, true, 41}, x, y, crown);
  return crown;
}

// --- Basalt: tile 3, the dark high ground: fractured slabs, each of its own
// shade, bevelled towards the light, with a few specks of glinting mineral.

TColor BasaltPixel(int x, int y) {
  static const std::vector<Spot> slabs = ScatteredSpots(3, 56);
  if (LatticeValue(x, y, 53) > 0.985) return kCrystal[LatticeValue(x, y, 54) > 0.7];
  const CellDistances cell = NearestSpots(x, y, slabs);
  if (cell.second - cell.nearest < 0.7) return kBasalt[0];  // the cracks
  // A slab's edges towards the top left catch the light, the others fall away.
  const CellDistances above = NearestSpots(x - 1, y - 1, slabs);
  const CellDistances below = NearestSpots(x + 1, y + 1, slabs);
  const double slab = LatticeValue(static_cast<int>(cell.index), 0, 55);
  double tone = 0.25 + 0.35 * slab + 0.15 * (PeriodicNoise(x, y, 2, 51) - 0.5);
  if (above.index != cell.index) tone += 0.35;
  if (below.index != cell.index) tone -= 0.25;
  return Shade(kBasalt, tone, x, y, 0.4);
}

// --- Rock: tile 8, a jumble of boulders of many sizes with deep crevices.

TColor RockPixel(int x, int y) {
  static const std::vector<Dome> boulders = ScatteredDomes(3, 3.0, 4.4, 61);
  TColor rock = kRock[0];
  DomePixel(boulders, {kRock, kRock[1], 1.6, 0.3, true, 61}, x, y, rock);
  return rock;
}

TColor TerrainPixel(int tile, int x, int y) {
  switch (tile) {
    case 1: return WaterPixel(kStream1, x, y);
    case 2: return WaterPixel(kStream2, x, y);
    case 3: return BasaltPixel(x, y);
    case 4: return CanopyPixel(x, y);
    case 5: return SandPixel({}, x, y);
    case 6: return GrassPixel(kPlainTufts, true, x, y);
    case 7: return GrassPixel(kMeadowTufts, false, x, y);
    case 8: return RockPixel(x, y);
    case 9: return BushedGrassPixel(x, y);
    default: return ScrubSandPixel(x, y);  // 10
  }
}

}  // namespace

void DrawTerrainTile(TCanvas& canvas, int tile, int x, int y) {
  for (int ty = 0; ty < kPeriod; ++ty) {
    for (int tx = 0; tx < kPeriod; ++tx) canvas.SetPixel(x + tx, y + ty, TerrainPixel(tile, tx, ty));
  }
}

}  // namespace art
