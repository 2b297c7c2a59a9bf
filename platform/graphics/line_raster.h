// The pixels of a one-pixel line from a up to, not including, b: one pixel per
// step along the longer axis, the other coordinate rounded to the nearest
// pixel (halves away from a). The line is clipped once, before any pixel is
// visited, to the steps that lie inside `bounds` and outside every hole; the
// work is bounded by the size of `bounds`, however far outside the end points
// lie.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/graphics/geometry.h"
#include "platform/graphics/pixel_buffer.h"

namespace line_raster {

// Whether a * b + c fits in 64 bits for 0 <= c < 2^35: the per-line set-up
// stays in 64 bits wherever that is exact, in 128 only for far end points.
inline bool Fits64(int64_t a, int64_t b) { return a < (int64_t(1) << 31) && b < (int64_t(1) << 31); }

// ceil(a * b / c) for a, b >= 0 and 0 < c < 2^35.
inline int64_t MulDivCeil(int64_t a, int64_t b, int64_t c) {
  if (Fits64(a, b)) return (a * b + c - 1) / c;
  return static_cast<int64_t>((static_cast<__int128>(a) * b + c - 1) / c);
}

// A line in the frame of its longer axis m and its shorter axis n. Step i
// lies at m = m0 + sm i and n = n0 + sn offset(i), where offset(i) =
// floor((2 i adn + steps) / (2 steps)) rises from 0 to adn.
struct Line {
  bool xMajor;
  int64_t m0, n0, sm, sn, steps, adn;

  Line(TPoint a, TPoint b) {
    const int64_t dx = int64_t(b.X) - a.X, dy = int64_t(b.Y) - a.Y;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    xMajor = adx >= ady;
    m0 = xMajor ? a.X : a.Y;
    n0 = xMajor ? a.Y : a.X;
    const int64_t dm = xMajor ? dx : dy, dn = xMajor ? dy : dx;
    steps = xMajor ? adx : ady;
    adn = xMajor ? ady : adx;
    sm = dm < 0 ? -1 : 1;
    sn = dn < 0 ? -1 : 1;
  }

  // offset(i), and the remainder of its division.
  void OffsetAt(int64_t i, int64_t& offset, int64_t& remainder) const {
    const int64_t denominator = 2 * steps;
    if (i == 0) {
      offset = 0;
      remainder = steps;
    } else if (Fits64(2 * i, adn)) {
      const int64_t start = 2 * i * adn + steps;
      offset = start / denominator;
      remainder = start % denominator;
    } else {
      const __int128 start = static_cast<__int128>(2 * i) * adn + steps;
      offset = static_cast<int64_t>(start / denominator);
      remainder = static_cast<int64_t>(start % denominator);
    }
  }
  // The pixel of the last step: its offset is adn + (steps - 2 adn) / (2 steps)
  // rounded down, which is adn, or adn - 1 once 2 adn > steps.
  void LastPixel(int64_t& x, int64_t& y) const {
    const int64_t offset = adn - (2 * adn > steps ? 1 : 0);
    const int64_t m = m0 + sm * (steps - 1), n = n0 + sn * offset;
    x = xMajor ? m : n;
    y = xMajor ? n : m;
  }
  // The first step whose offset is at least k (steps if none):
  // offset(i) >= k  <=>  i >= (2k - 1) steps / (2 adn).
  int64_t FirstStepReaching(int64_t k) const {
    if (k <= 0) return 0;
    if (k > adn) return steps;
    return MulDivCeil(2 * k - 1, steps, 2 * adn);
  }
  // The steps [first, last] whose pixel lies in r; first > last when none.
  void StepsInside(const TRect& r, int64_t& first, int64_t& last) const {
    const int64_t mLo = xMajor ? r.Left : r.Top, mHi = xMajor ? r.Right : r.Bottom;
    const int64_t nLo = xMajor ? r.Top : r.Left, nHi = xMajor ? r.Bottom : r.Right;
    first = sm > 0 ? mLo - m0 : m0 - (mHi - 1);
    last = sm > 0 ? mHi - 1 - m0 : m0 - mLo;
    // The offsets whose minor coordinate lies in [nLo, nHi).
    const int64_t kLo = sn > 0 ? nLo - n0 : n0 - (nHi - 1);
    const int64_t kHi = sn > 0 ? nHi - 1 - n0 : n0 - nLo;
    first = std::max({first, int64_t(0), FirstStepReaching(kLo)});
    last = std::min({last, steps - 1, FirstStepReaching(kHi + 1) - 1});
  }
};

}  // namespace line_raster

// Calls fn(line, first, last) for each visible span of steps [first, last]
// of the line inside `bounds` and outside the holes, in order.
template <typename SpanFn>
void ForEachLineSpan(const line_raster::Line& line, TPoint a, TPoint b, const TRect& bounds,
                     std::span<const TRect> holes, SpanFn fn) {
  if (line.steps == 0) return;
  // Every pixel lies in the box of the two end points: a line inside the
  // bounds needs no clipping, and only the holes across its box cut it.
  const int64_t left = std::min(a.X, b.X), right = int64_t(std::max(a.X, b.X)) + 1;
  const int64_t top = std::min(a.Y, b.Y), bottom = int64_t(std::max(a.Y, b.Y)) + 1;
  auto crosses = [&](const TRect& r) { return left < r.Right && r.Left < right && top < r.Bottom && r.Top < bottom; };
  int64_t first = 0, last = line.steps - 1;
  const bool inside = left >= bounds.Left && right <= bounds.Right && top >= bounds.Top && bottom <= bounds.Bottom;
  if (inside && std::none_of(holes.begin(), holes.end(), crosses)) {
    fn(line, first, last);  // the common case: nothing to clip
    return;
  }
  if (!inside) line.StepsInside(bounds, first, last);
  if (first > last) return;

  // The holes' step ranges, which cut the line into visible spans.
  constexpr size_t kMaxHoles = 8;
  std::array<int64_t, kMaxHoles> holeFirst, holeLast;
  size_t holeCount = 0;
  for (const TRect& hole : holes.first(std::min(holes.size(), kMaxHoles))) {
    if (!crosses(hole)) continue;
    int64_t f, l;
    line.StepsInside(hole, f, l);
    if (f <= l && l >= first && f <= last) {
      holeFirst[holeCount] = f;
      holeLast[holeCount++] = l;
    }
  }

  for (int64_t i = first; i <= last;) {
    // Past every hole that covers step i, then up to the next hole.
    for (bool skipped = true; skipped;) {
      skipped = false;
      for (size_t h = 0; h < holeCount; ++h) {
        if (holeFirst[h] <= i && i <= holeLast[h]) {
          i = holeLast[h] + 1;
          skipped = true;
        }
      }
    }
    if (i > last) break;
    int64_t spanLast = last;
    for (size_t h = 0; h < holeCount; ++h) {
      if (holeFirst[h] > i) spanLast = std::min(spanLast, holeFirst[h] - 1);
    }
    fn(line, i, spanLast);
    i = spanLast + 1;
  }
}

// Calls fn(x, y) for every pixel of the line inside `bounds` and outside the holes.
template <typename PixelFn>
void ForEachLinePixel(TPoint a, TPoint b, const TRect& bounds, std::span<const TRect> holes, PixelFn fn) {
  ForEachLineSpan(line_raster::Line(a, b), a, b, bounds, holes, [&](const line_raster::Line& line, int64_t i, int64_t last) {
    // The span's first offset from the formula, then the remainder carried
    // from step to step.
    const int64_t denominator = 2 * line.steps;
    int64_t offset, remainder;
    line.OffsetAt(i, offset, remainder);
    int64_t m = line.m0 + line.sm * i;
    int64_t n = line.n0 + line.sn * offset;
    for (; i <= last; ++i) {
      if (line.xMajor) {
        fn(static_cast<int32_t>(m), static_cast<int32_t>(n));
      } else {
        fn(static_cast<int32_t>(n), static_cast<int32_t>(m));
      }
      m += line.sm;
      remainder += 2 * line.adn;
      if (remainder >= denominator) {
        remainder -= denominator;
        n += line.sn;
      }
    }
  });
}

// Lines shorter than this many steps walk in fixed point.
constexpr int64_t kShortLine = 1 << 14;

// Applies op to every pixel of the line from a to b in the buffer outside the
// holes, walking a pointer along it.
template <typename PixelOp>
void ForEachLinePixelIn(PixelBuffer& buffer, const line_raster::Line& line, TPoint a, TPoint b,
                        std::span<const TRect> holes, PixelOp op) {
  const TRect bounds = Rect(0, 0, buffer.width, buffer.height);
  ForEachLineSpan(line, a, b, bounds, holes, [&](const line_raster::Line& line, int64_t i, int64_t last) {
    const int64_t denominator = 2 * line.steps;
    int64_t offset, remainder;
    line.OffsetAt(i, offset, remainder);
    const int64_t m = line.m0 + line.sm * i, n = line.n0 + line.sn * offset;
    const int64_t stride = buffer.width;
    uint32_t* pixel = buffer.pixels.data() + (line.xMajor ? n * stride + m : m * stride + n);
    const ptrdiff_t majorStep = line.xMajor ? line.sm : line.sm * stride;
    const ptrdiff_t minorStep = line.xMajor ? line.sn * stride : line.sn;
    const int64_t count = last - i + 1;
    if (line.steps < kShortLine) {
      // The offset of step i + j is offset(i) + (remainder + 2 j adn) /
      // (2 steps) rounded down, kept in 32.32 fixed point with the start and
      // the slope rounded up: for a line this short the excess stays below
      // the gap 1 / (2 steps) to the next whole offset, so it is exact; and no
      // step waits on the one before.
      const uint64_t slope = ((uint64_t(line.adn) << 32) + uint64_t(line.steps) - 1) / uint64_t(line.steps);
      const uint64_t start = i == 0 ? uint64_t(1) << 31  // remainder steps of 2 steps: a half
                                    : ((uint64_t(remainder) << 32) + uint64_t(denominator) - 1) / uint64_t(denominator);
      for (int64_t j = 0; j < count; ++j) {
        const int64_t rise = int64_t((start + uint64_t(j) * slope) >> 32);
        op(pixel[j * majorStep + rise * minorStep]);
      }
      return;
    }
    const int64_t rise = 2 * line.adn;
    for (int64_t j = 0; j < count; ++j) {
      op(*pixel);
      // The minor step without a branch: slopes come in every size.
      remainder += rise;
      const int64_t carry = -int64_t(remainder >= denominator);  // all ones or zero
      remainder -= denominator & carry;
      pixel += majorStep + (minorStep & carry);
    }
  });
}
