// Where a window goes as its size changes, and where it may lie: the
// arithmetic of zooming, of full screen and of keeping a window on its
// screen. Rectangles are in screen pixels.
#pragma once

#include "platform/graphics/geometry.h"

// The largest whole zoom at which a picture of width x height fits in a
// room of roomWidth x roomHeight; 1 if none does, or the picture is empty.
int FittingZoom(int width, int height, int roomWidth, int roomHeight);

// Twice the centre of a rectangle: exact, whatever its size.
TPoint DoubledCentre(const TRect& r);

// The top left of a width x height rectangle around a doubled centre,
// rounded towards the top left where the centre falls between two pixels.
// The same centre gives every size the same place, so zooming in and out
// again comes back to the pixel.
TPoint PlaceAround(TPoint doubledCentre, int width, int height);

// How far a window's frame reaches beyond its client area on each side.
struct FrameExtents {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The top left a client area of `client` moves to, as little as it takes,
// for it and its frame to lie inside `area`. One too large for the area
// keeps the top left of its frame, and so its caption, inside it.
TPoint KeepInside(const TRect& client, const FrameExtents& frame, const TRect& area);
