// Where a form's or a control's pixels lie on the screen, and which of them
// a screen position falls on: whole pixels, the position less the origin,
// divided by the zoom, rounded down; far positions of a captured drag pass
// as they are, kept within the range of int.
#pragma once

#include "platform/graphics/geometry.h"

// Pixel (0, 0) at origin, each pixel zoom screen pixels wide.
struct PixelScale {
  int zoom = 1;
  TPoint origin;
};

// The pixel under a screen position.
TPoint ToControlPixel(double x, double y, const PixelScale& scale);
