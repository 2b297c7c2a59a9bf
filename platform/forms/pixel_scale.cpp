/*
 * Maps screen positions to control pixels, clamping before the cast to int, which is undefined for
 * values out of range.
 */
#include "platform/forms/pixel_scale.h"

#include <climits>
#include <cmath>

namespace {

int ToCoordinate(double position) {
  const double whole = std::floor(position);
  // Negated so that NaN also ends here, as INT_MIN.
  if (!(whole > INT_MIN)) return INT_MIN;
  if (!(whole < INT_MAX)) return INT_MAX;
  return static_cast<int>(whole);
}

}  // namespace

TPoint ToControlPixel(double x, double y, const PixelScale& scale) {
  return Point(ToCoordinate((x - scale.origin.X) / scale.zoom), ToCoordinate((y - scale.origin.Y) / scale.zoom));
}
