#include "tools/armour_tiles.h"

#include <algorithm>
#include <cstdlib>

namespace art {

namespace {

// Half the side of the core, and the width of each shell around it.
constexpr int kCoreHalf = 6;
constexpr int kShellWidth = 3;

// A shell's colours: plate sides lit from the top left, the seam on its
// outer edge, and its studs.
struct ShellColours {
  TColor top, left, right, bottom;
  TColor seam;
  TColor stud;
};

// The glass at the core's heart.
struct CoreGlass {
  TColor rim, glass, glare;
};

// Plates of shell k (0 = core) grow lighter towards the core, so the enemy
// reads as a stepped pyramid.
constexpr ShellColours kCrimson[kMostShells] = {
    {RGB(232, 96, 92), RGB(208, 72, 72), RGB(160, 40, 52), RGB(128, 28, 44), RGB(48, 8, 16), RGB(255, 208, 96)},
    {RGB(214, 70, 74), RGB(190, 54, 62), RGB(142, 32, 46), RGB(112, 22, 38), RGB(48, 8, 16), RGB(255, 200, 80)},
    {RGB(194, 52, 62), RGB(170, 40, 54), RGB(124, 26, 40), RGB(98, 18, 34), RGB(48, 8, 16), RGB(240, 176, 64)},
    {RGB(172, 40, 54), RGB(150, 30, 46), RGB(108, 20, 36), RGB(84, 14, 30), RGB(48, 8, 16), RGB(224, 156, 56)},
};
constexpr ShellColours kCobalt[kMostShells] = {
    {RGB(120, 150, 246), RGB(96, 122, 226), RGB(58, 72, 172), RGB(44, 52, 140), RGB(12, 14, 52), RGB(140, 255, 240)},
    {RGB(100, 126, 232), RGB(80, 100, 210), RGB(50, 60, 158), RGB(38, 44, 126), RGB(12, 14, 52), RGB(120, 240, 232)},
    {RGB(84, 104, 214), RGB(66, 84, 192), RGB(42, 50, 142), RGB(32, 36, 112), RGB(12, 14, 52), RGB(100, 220, 220)},
    {RGB(70, 86, 196), RGB(56, 68, 174), RGB(36, 40, 126), RGB(28, 30, 98), RGB(12, 14, 52), RGB(84, 200, 206)},
};
// A golden eye for the crimson enemies, a cyan diamond for the cobalt ones.
constexpr CoreGlass kCrimsonCore = {RGB(96, 16, 24), RGB(255, 200, 40), RGB(255, 246, 180)};
constexpr CoreGlass kCobaltCore = {RGB(16, 24, 90), RGB(40, 230, 230), RGB(210, 255, 255)};

// The side of a plate pixel: its offset from the centre decides which edge it faces.
TColor PlateSide(const ShellColours& c, int dx, int dy) {
  if (std::abs(dy) > std::abs(dx) || (std::abs(dy) == std::abs(dx) && dy < 0)) {
    return dy < 0 ? c.top : c.bottom;
  }
  return dx < 0 ? c.left : c.right;
}

// The core: a glass eye in a rim (crimson), or a glass diamond (cobalt).
// dx, dy are doubled offsets from the centre.
TColor CorePixel(ArmourFamily family, int dx, int dy, int ring) {
  const ShellColours& c = family == ArmourFamily::Crimson ? kCrimson[0] : kCobalt[0];
  if (ring == kCoreHalf) return c.seam;
  if (family == ArmourFamily::Crimson) {
    const int r2 = dx * dx + dy * dy;
    if (r2 <= 4) return c.seam;  // the pupil
    if (r2 <= 36) return (dx < 0 && dy < 0) ? kCrimsonCore.glare : kCrimsonCore.glass;
    if (r2 <= 60) return kCrimsonCore.rim;
  } else {
    const int d = std::abs(dx) + std::abs(dy);
    if (d <= 2) return kCobaltCore.glare;
    if (d <= 8) return (dx + dy < 0) ? kCobaltCore.glare : kCobaltCore.glass;
    if (d <= 10) return kCobaltCore.rim;
  }
  return PlateSide(c, dx, dy);
}

// A shell's seam on its outer edge, its studs, and its cut-outs.
TColor ShellPixel(ArmourFamily family, const ShellColours& c, int dx, int dy, int depth) {
  if (depth == 0) return c.seam;
  // Doubled offsets run ..., -3, -1, 1, 3, ...; a pixel next to the centre line has |d| = 1.
  const bool corner = std::abs(dx) == std::abs(dy);
  const bool midEdge = std::min(std::abs(dx), std::abs(dy)) == 1;
  if (family == ArmourFamily::Crimson && corner && depth == 1) return c.stud;
  if (family == ArmourFamily::Cobalt && midEdge && depth == 1) return c.stud;
  if (family == ArmourFamily::Cobalt && corner) return c.seam;
  return PlateSide(c, dx, dy);
}

}  // namespace

void DrawArmour(TCanvas& canvas, int x, int y, ArmourFamily family, int shells) {
  const ShellColours* colours = family == ArmourFamily::Crimson ? kCrimson : kCobalt;
  const int outer = kCoreHalf + (std::clamp(shells, 1, kMostShells) - 1) * kShellWidth;
  for (int py = 0; py < kEnemySize; ++py) {
    for (int px = 0; px < kEnemySize; ++px) {
      // Doubled offsets from the centre between pixels 15 and 16.
      const int dx = 2 * px - (kEnemySize - 1), dy = 2 * py - (kEnemySize - 1);
      // Ring number: how many pixels out from the centre, 1 to 16.
      const int ring = (std::max(std::abs(dx), std::abs(dy)) + 1) / 2;
      TColor colour = clWhite;
      if (ring <= kCoreHalf) {
        colour = CorePixel(family, dx, dy, ring);
      } else if (ring <= outer) {
        const int shell = (ring - kCoreHalf - 1) / kShellWidth + 1;
        const int depth = kCoreHalf + shell * kShellWidth - ring;  // 0 on the shell's outer edge
        colour = ShellPixel(family, colours[shell], dx, dy, depth);
      }
      canvas.SetPixel(x + px, y + py, colour);
    }
  }
}

}  // namespace art
