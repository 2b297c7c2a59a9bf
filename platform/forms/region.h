// A set of pixels as rectangles that do not overlap: what of a window is
// to be shown again. It keeps its room, so that reusing one allocates
// nothing once it has grown.
#pragma once

#include <vector>

#include "platform/graphics/geometry.h"

class Region {
 public:
  // Starts again from one rectangle (none if it is empty).
  void Reset(const TRect& r);
  // Takes the pixels of r out.
  void Subtract(const TRect& r);

  const std::vector<TRect>& Rects() const { return rects_; }
  bool IsEmpty() const { return rects_.empty(); }

 private:
  std::vector<TRect> rects_;
};
