#include "platform/forms/region.h"

#include <algorithm>

void Region::Reset(const TRect& r) {
  rects_.clear();
  if (!r.IsEmpty()) rects_.push_back(r);
}

void Region::Subtract(const TRect& cut) {
  if (cut.IsEmpty()) return;
  // Each rectangle the cut meets leaves up to four pieces: the bands above
  // and below it, full width, and what lies left and right of it between.
  for (size_t i = rects_.size(); i-- > 0;) {
    const TRect r = rects_[i];
    const int top = std::max(r.Top, cut.Top);
    const int bottom = std::min(r.Bottom, cut.Bottom);
    const int left = std::max(r.Left, cut.Left);
    const int right = std::min(r.Right, cut.Right);
    if (top >= bottom || left >= right) continue;
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
    const TRect pieces[] = {Rect(r.Left, r.Top, r.Right, top), Rect(r.Left, top, left, bottom),
                            Rect(right, top, r.Right, bottom), Rect(r.Left, bottom, r.Right, r.Bottom)};
    for (const TRect& piece : pieces) {
      if (!piece.IsEmpty()) rects_.push_back(piece);
    }
  }
}
