// The pixels of a one-pixel line from a up to, not including, b: one pixel per
// step along the longer axis, the other coordinate rounded to the nearest
// pixel. Only pixels inside `bounds` are visited, and the work is bounded by
// the size of `bounds`, however far outside the end points lie.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/graphics/geometry.h"

template <typename PixelFn>
void ForEachLinePixel(TPoint a, TPoint b, const TRect& bounds, PixelFn fn) {
  const int64_t dx = int64_t(b.X) - a.X;
  const int64_t dy = int64_t(b.Y) - a.Y;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  // Major axis m, minor axis n, in that frame.
  const int64_t m0 = xMajor ? a.X : a.Y;
  const int64_t n0 = xMajor ? a.Y : a.X;
  const int64_t dm = xMajor ? dx : dy;
  const int64_t dn = xMajor ? dy : dx;
  const int64_t steps = dm < 0 ? -dm : dm;
  if (steps == 0) return;
  const int64_t sm = dm < 0 ? -1 : 1;
  const int64_t sn = dn < 0 ? -1 : 1;
  const int64_t adn = dn < 0 ? -dn : dn;
  const int64_t mLo = xMajor ? bounds.Left : bounds.Top;
  const int64_t mHi = xMajor ? bounds.Right : bounds.Bottom;  // exclusive
  const int64_t nLo = xMajor ? bounds.Top : bounds.Left;
  const int64_t nHi = xMajor ? bounds.Bottom : bounds.Right;

  // Steps whose major coordinate m0 + sm * i lies in [mLo, mHi).
  int64_t first = sm > 0 ? mLo - m0 : m0 - (mHi - 1);
  int64_t last = sm > 0 ? mHi - 1 - m0 : m0 - mLo;  // inclusive
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, steps - 1);
  if (first > last) return;
  // The minor offset of step i is (2 i adn + steps) div (2 steps): start it
  // at the first step, then carry the remainder from step to step.
  const int64_t denominator = 2 * steps;
  const __int128 start = __int128(2) * first * adn + steps;
  int64_t offset = static_cast<int64_t>(start / denominator);
  int64_t remainder = static_cast<int64_t>(start % denominator);
  for (int64_t i = first; i <= last; ++i) {
    const int64_t n = n0 + sn * offset;
    if (n >= nLo && n < nHi) {
      const int64_t m = m0 + sm * i;
      if (xMajor) {
        fn(static_cast<int32_t>(m), static_cast<int32_t>(n));
      } else {
        fn(static_cast<int32_t>(n), static_cast<int32_t>(m));
      }
    }
    remainder += 2 * adn;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++offset;
    }
  }
}
