#include "tools/ramp.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// The 4 x 4 ordered-dither thresholds, in [0, 1); 4 divides the tile side,
// so dithered textures stay seamless.
double BayerThreshold(int x, int y) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

}  // namespace

TColor Shade(Ramp ramp, double v, int x, int y, double dither) {
  const double t = 0.5 + (BayerThreshold(x, y) - 0.5) * dither;
  const int last = static_cast<int>(ramp.size()) - 1;
  const int i = static_cast<int>(std::floor(std::clamp(v, 0.0, 1.0) * last + t));
  return ramp[std::clamp(i, 0, last)];
}

}  // namespace art
