#include "tools/mothership_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/periodic_noise.h"
#include "tools/ramp.h"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// A beam emitter: the tip where its beams start, on the outline, and the
// direction it fires in (the beam's slope as dx, dy).
struct Emitter {
  int x, y;
  double dx, dy;
};

// The sixteen emitters, clockwise from the top; the beams leave from these
// tips in these directions.
constexpr std::array<Emitter, 16> kEmitters = {{
    {71, 10, -40, -67},  {114, 4, -3, -73},   {157, 14, 46, -63}, {176, 33, 65, -44},
    {196, 55, 85, -22},  {206, 85, 95, -8},   {199, 116, 88, 39}, {180, 142, 69, 65},
    {158, 166, 47, 89},  {103, 174, -8, 97},  {53, 161, -58, 84}, {36, 136, -75, 59},
    {20, 107, -91, 30},  {18, 75, -93, -2},   {30, 47, -81, -30}, {51, 27, -60, -50},
}};

// The hull is an ellipse around (kCentreX, kCentreY), its rim a little
// inside the emitter tips, which stand out of it as spikes.
constexpr double kCentreX = 110, kCentreY = 90;
constexpr double kRimA = 82, kRimB = 74;
// Radii of the round structures at the centre: dome, collar, inner deck.
constexpr double kDomeRadius = 26, kCollarRadius = 32, kInnerDeckRadius = 56;
// Widths of the rim's armour band and of the gutter inside it.
constexpr double kRimBand = 7, kGutter = 3;
// The emitters' mounts on the rim, and the half-width of their spikes there.
constexpr double kMountRadius = 4.5, kSpikeHalfWidth = 2.6;
// How far each mount's centre stands out of the rim.
constexpr double kMountOut = 2;

// Hull plates, dark violet steel to pale highlights.
constexpr TColor kHull[] = {RGB(18, 14, 26),  RGB(34, 28, 46),   RGB(52, 46, 68),  RGB(74, 66, 92),
                            RGB(98, 90, 118), RGB(128, 120, 148), RGB(166, 160, 186)};
// The dome's glass, deep to glaring.
constexpr TColor kGlass[] = {RGB(6, 40, 44),    RGB(12, 72, 74),    RGB(24, 108, 104),
                             RGB(52, 150, 136), RGB(112, 204, 180), RGB(196, 246, 226)};
// Red lights and emitter tips, dim to hot.
constexpr TColor kRedLight[] = {RGB(96, 8, 16), RGB(176, 20, 24), RGB(236, 52, 36), RGB(255, 150, 90)};

// The angle of a point around the centre, -pi to pi.
double AngleOf(double x, double y) { return std::atan2(y - kCentreY, x - kCentreX); }

// The distance from the centre to the rim along the ray at angle a.
double RimRadius(double a) {
  return 1.0 / std::hypot(std::cos(a) / kRimA, std::sin(a) / kRimB);
}

// True where angle a lies within `halfWidth` pixels (at radius r) of one of
// `count` evenly spaced seam angles starting at `offset`.
bool OnSeam(double a, double r, int count, double offset, double halfWidth) {
  const double step = 2 * kPi / count;
  return std::fabs(std::remainder(a - offset, step)) * r < halfWidth;
}

// Where a pixel lies on an emitter's axis: along it from the tip (0 at the
// tip, growing inwards) and across it.
struct AxisPlace {
  double along, across;
};

AxisPlace PlaceOn(const Emitter& e, double x, double y) {
  const double len = std::hypot(e.dx, e.dy);
  const double ux = e.dx / len, uy = e.dy / len;
  return {(e.x - x) * ux + (e.y - y) * uy, (x - e.x) * uy - (y - e.y) * ux};
}

// How far an emitter's tip stands out of the rim, along its axis.
double SpikeLength(const Emitter& e) {
  const double len = std::hypot(e.dx, e.dy);
  // Walk inwards from the tip to the rim.
  double t = 0;
  for (; t < 40; t += 0.25) {
    const double x = e.x - e.dx / len * t, y = e.y - e.dy / len * t;
    if (std::hypot(x - kCentreX, y - kCentreY) <= RimRadius(AngleOf(x, y))) break;
  }
  return t;
}

// What part of an emitter covers a pixel outside the hull.
enum class EmitterPart { None, Tip, Spike, Mount, MountEdge };

EmitterPart EmitterPartAt(double x, double y, AxisPlace& place) {
  for (const Emitter& e : kEmitters) {
    const AxisPlace p = PlaceOn(e, x, y);
    const double length = SpikeLength(e);
    place = p;
    // The spike narrows to its tip, so the tip is the outermost pixel.
    if (p.along >= -0.3 && p.along <= length &&
        std::fabs(p.across) <= 0.3 + kSpikeHalfWidth * p.along / length) {
      return p.along < 2.5 ? EmitterPart::Tip : EmitterPart::Spike;
    }
    const double mount = std::hypot(p.along - (length - kMountOut), p.across);
    if (mount <= kMountRadius) return mount > kMountRadius - 1.2 ? EmitterPart::MountEdge : EmitterPart::Mount;
  }
  return EmitterPart::None;
}

// The hull's height, for lighting: raised rim, sunken gutter, outer deck,
// the groove round the inner deck, its raised petals between sunken
// channels, the collar and the dome. 0 outside the hull.
double HullHeight(double x, double y) {
  const double r = std::hypot(x - kCentreX, y - kCentreY), a = AngleOf(x, y);
  const double depth = RimRadius(a) - r;
  if (depth < 0) return 0;
  if (depth < kRimBand) return 0.55;
  if (depth < kRimBand + kGutter) return 0.2;
  if (r > kInnerDeckRadius + 1) return 0.4;
  if (r > kInnerDeckRadius) return 0.25;
  if (r > kCollarRadius) return OnSeam(a, r, 8, kPi / 8, 1.6) ? 0.3 : 0.5;
  if (r > kDomeRadius) return 0.7;
  return 0.7 + 0.5 * std::sqrt(1 - (r / kDomeRadius) * (r / kDomeRadius));
}

// Lighting from the top left: height rising towards the bottom right faces the light.
double Facing(double x, double y) { return HullHeight(x + 1, y + 1) - HullHeight(x - 1, y - 1); }

// A plate's own slight shade, so the hull reads as separate panels.
double PlateTone(double a, int sectors, int band) {
  const int sector = static_cast<int>(std::floor((a + kPi) / (2 * kPi) * sectors));
  return 0.12 * (LatticeValue(sector, band, 71) - 0.5);
}

TColor EmitterPixel(EmitterPart part, const AxisPlace& p, int x, int y) {
  switch (part) {
    case EmitterPart::Tip: return p.along < 1.2 ? kRedLight[3] : kRedLight[2];
    case EmitterPart::Spike:
      // The spike's two faces, the one towards the top left lit.
      return Shade(kHull, 0.5 + (p.across > 0 ? 0.15 : -0.15), x, y, 0.3);
    case EmitterPart::MountEdge: return kHull[0];
    case EmitterPart::Mount: return Shade(kHull, 0.55 - 0.04 * (p.across + p.along), x, y, 0.3);
    case EmitterPart::None: break;
  }
  return clWhite;
}

TColor DomePixel(double dx, double dy, int x, int y) {
  const double nx = dx / kDomeRadius, ny = dy / kDomeRadius;
  const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
  const double light = (-nx - ny + 1.2 * nz) / std::sqrt(3.44);
  // A glare spot on the top left of the glass.
  if (std::hypot(nx + 0.42, ny + 0.42) < 0.17) return kGlass[5];
  // Ribs dividing the glass into eight panes, meeting at a crown.
  const double r = std::hypot(dx, dy);
  const bool rib = (OnSeam(std::atan2(dy, dx), r, 8, 0, 0.6) && r > 5) || std::fabs(r - 5) < 0.6;
  return Shade(kGlass, 0.1 + 0.75 * light - (rib ? 0.3 : 0), x, y, 0.5);
}

// The inner deck: eight raised petals between channels, each with a vent of three slits.
TColor InnerDeckPixel(double a, double r, double lit, int x, int y) {
  const double petal = std::remainder(a, 2 * kPi / 8) * r;  // across the petal, in pixels
  if (r > 38 && r < 50 && std::fabs(petal) < 3.5 && std::fabs(std::remainder(petal, 2.5)) < 0.6) {
    return kHull[0];
  }
  if (std::fabs(r - 44) < 0.8 && std::fabs(std::fabs(petal) - 6.5) < 0.8) return kRedLight[1];
  return Shade(kHull, 0.4 + PlateTone(a, 8, 1) + lit, x, y, 0.25);
}

// The outer deck and the rim band, with a power line running in to each emitter.
TColor OuterPixel(double a, double r, double depth, double lit, int x, int y) {
  for (const Emitter& e : kEmitters) {
    const AxisPlace p = PlaceOn(e, x, y);
    if (std::fabs(p.across) < 1.1 && depth < kRimBand + kGutter + 6) return kHull[1];
  }
  if (depth < kRimBand) {
    double tone = 0.52 + PlateTone(a, 32, 2);
    if (OnSeam(a, r, 32, kPi / 32, 0.5)) tone -= 0.2;
    return Shade(kHull, tone + lit, x, y, 0.25);
  }
  if (depth < kRimBand + kGutter) {
    // The gutter holds running lights between the emitters.
    if (OnSeam(a, r, 16, kPi / 16, 1.0) && std::fabs(depth - kRimBand - kGutter / 2) < 1.0) return kRedLight[1];
    return Shade(kHull, 0.12 + lit, x, y, 0.3);
  }
  double tone = 0.36 + PlateTone(a, 16, 3);
  if (OnSeam(a, r, 16, kPi / 16, 0.55)) tone -= 0.2;
  return Shade(kHull, tone + lit, x, y, 0.25);
}

TColor HullPixel(int x, int y) {
  const double dx = x - kCentreX, dy = y - kCentreY;
  const double r = std::hypot(dx, dy), a = AngleOf(x, y);
  const double lit = 4.0 * Facing(x, y);
  if (r <= kDomeRadius) return DomePixel(dx, dy, x, y);
  if (r <= kCollarRadius) {
    // The collar carries a ring of sixteen small lights.
    if (std::fabs(r - (kDomeRadius + kCollarRadius) / 2) < 1.0 && OnSeam(a, r, 16, 0, 1.0)) return kRedLight[2];
    return Shade(kHull, 0.62 + lit, x, y);
  }
  if (r <= kInnerDeckRadius + 1) return InnerDeckPixel(a, r, lit, x, y);
  return OuterPixel(a, r, RimRadius(a) - r, lit, x, y);
}

}  // namespace

void DrawMothership(TCanvas& canvas, int x, int y) {
  canvas.Brush.Color = clWhite;
  canvas.FillRect(Rect(x, y, x + kMothershipWidth, y + kMothershipHeight));
  for (int py = 0; py < kMothershipHeight; ++py) {
    for (int px = 0; px < kMothershipWidth; ++px) {
      const double r = std::hypot(px - kCentreX, py - kCentreY);
      if (r <= RimRadius(AngleOf(px, py))) {
        canvas.SetPixel(x + px, y + py, HullPixel(px, py));
        continue;
      }
      AxisPlace place{};
      const EmitterPart part = EmitterPartAt(px, py, place);
      if (part != EmitterPart::None) canvas.SetPixel(x + px, y + py, EmitterPixel(part, place, px, py));
    }
  }
}

}  // namespace art
