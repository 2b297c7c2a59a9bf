// Colour ramps: a few hand-picked shades from dark to light, chosen by a
// brightness with ordered dithering, which gives shaded surfaces the look
// of hand-placed pixels.
#pragma once

#include <span>

#include "platform/graphics/color.h"

namespace art {

using Ramp = std::span<const TColor>;

// The shade of `ramp` for brightness v (0 dark .. 1 light) at pixel (x, y);
// `dither` (0 .. 1) is how far the ordered pattern blends neighbouring shades.
TColor Shade(Ramp ramp, double v, int x, int y, double dither = 0.6);

}  // namespace art
