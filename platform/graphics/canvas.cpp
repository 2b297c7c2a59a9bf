/*
 * Draws shapes and copies rectangles into a buffer of 32-bit pixels, clipped to the surface and to
 * a short list of rectangular holes. Fills and straight horizontal or vertical lines go row by row
 * through ForEachVisibleRun, which hands out the stretches that no hole covers. Wide slanted lines
 * and polygon outlines go through StrokeLine, which needs a BeginStroke first: the stroke number
 * it sets lets PlotOnce change a pixel once however often the pen passes over it. An operation
 * that draws finishes by giving its clipped box to Changed, which grows the damage and then calls
 * OnChange.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/line_raster.h"

namespace {

// Every pixel value keeps its opaque top byte, whatever the operation.
constexpr uint32_t kOpaque = 0xFF000000u;

// The copy modes, one type each so that every copy loop is compiled for its mode.
struct SourceCopy {
  uint32_t operator()(uint32_t, uint32_t s) const { return s; }
};
struct SourcePaint {
  uint32_t operator()(uint32_t d, uint32_t s) const { return d | s; }
};
struct SourceAnd {
  uint32_t operator()(uint32_t d, uint32_t s) const { return d & s; }
};
struct MergePaint {
  // Inverting s also clears its opaque top byte, so kOpaque puts it back. A white source pixel
  // 0xFFFFFFFF inverts to 0 and leaves d as it was; a black one, 0xFF000000, inverts to 0x00FFFFFF
  // and gives white.
  uint32_t operator()(uint32_t d, uint32_t s) const { return d | ~s | kOpaque; }
};

// Combines a run of n source pixels into the destination; the two runs lie
// in different buffers.
template <typename PixelOp>
void CombineRun(uint32_t* __restrict out, const uint32_t* __restrict in, int32_t n, PixelOp op) {
  // A plain copy ignores the destination, so the loop becomes a memcpy. That is valid only because
  // the runs never overlap: CopyPixels keeps copies within one buffer away from here.
  if constexpr (std::is_same_v<PixelOp, SourceCopy>) {
    std::memcpy(out, in, size_t(n) * sizeof(uint32_t));
  } else if (n == 16) {
    // A tile's row: a fixed count the compiler unrolls into vector operations.
    for (int32_t k = 0; k < 16; ++k) out[k] = op(out[k], in[k]);
  } else {
    for (int32_t k = 0; k < n; ++k) out[k] = op(out[k], in[k]);
  }
}

// Four pixels in one vector register.
using Pixels4 = uint32_t __attribute__((vector_size(16)));

// dest := (dest OR mask) AND source over a run of n pixels, four at a time.
void MaskRun(uint32_t* out, const uint32_t* mask, const uint32_t* source, int32_t n) {
  int32_t k = 0;
  // With n = 10 the vector loop handles pixels 0 to 7 and the loop after it pixels 8 and 9.
  for (; k + 4 <= n; k += 4) {
    Pixels4 o, m, s;
    // A run may start at any column, so the pointers need not be 16-byte aligned; memcpy loads and
    // stores have no such requirement.
    std::memcpy(&o, out + k, sizeof o);
    std::memcpy(&m, mask + k, sizeof m);
    std::memcpy(&s, source + k, sizeof s);
    // An all-ones mask pixel turns the OR into all ones, so the result is the source pixel. A mask
    // pixel of 0xFF000000 leaves the destination's colour bits, which are then ANDed with the
    // source.
    o = (o | m) & s;
    std::memcpy(out + k, &o, sizeof o);
  }
  for (; k < n; ++k) out[k] = (out[k] | mask[k]) & source[k];
}

// Xor leaves out the colour's top byte, so the destination stays opaque, and applying the same
// colour twice restores the old pixel.
uint32_t ApplyPen(TPenMode mode, uint32_t dest, TColor color) {
  return mode == pmXor ? dest ^ (ToPixel(color) & ~kOpaque) : ToPixel(color);
}

// The pixels [lo, hi) of a row or column whose centres lie in [from, to):
// a centre on the far edge belongs to the next shape.
void CentresWithin(double from, double to, int64_t& lo, int64_t& hi) {
  // Pixel p has its centre at p + 0.5. From 2.5 to 5.5 gives lo = 2 and hi = 5, pixels 2, 3 and 4;
  // a neighbour starting at 5.5 begins with pixel 5, so shapes sharing an edge neither overlap nor
  // leave a gap.
  lo = static_cast<int64_t>(std::ceil(from - 0.5));
  hi = static_cast<int64_t>(std::ceil(to - 0.5));
}

}  // namespace

// Takes 64-bit edges so that callers can add pen margins to extreme coordinates without overflow.
// A box wholly outside collapses to an empty one, which UnionRect ignores.
TRect TCanvas::SurfaceBox(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
  auto clamp = [](int64_t v, int32_t hi) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, hi)); };
  return Rect(clamp(left, target_.width), clamp(top, target_.height), clamp(right, target_.width),
              clamp(bottom, target_.height));
}

void TCanvas::Changed(const TRect& touched) {
  // The damage grows before the callback runs, so OnChange can already read or take the box of
  // this operation.
  damage_ = UnionRect(damage_, touched);
  if (OnChange) OnChange();
}

bool TCanvas::Visible(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= target_.width || y >= target_.height) return false;
  for (size_t i = 0; i < holeCount_; ++i) {
    if (holes_[i].Contains(x, y)) return false;
  }
  return true;
}

// Walks the row from left to right. For columns 0 to 20 with holes 5 to 8 and 7 to 10 (right ends
// exclusive), it reports 0 to 5, steps over both holes to 10, then reports 10 to 20.
template <typename RunFn>
void TCanvas::ForEachVisibleRun(int32_t y, int32_t left, int32_t right, RunFn fn) const {
  if (y < 0 || y >= target_.height) return;
  int32_t x = std::max(left, 0);
  const int32_t end = std::min(right, target_.width);
  if (holeCount_ == 0) {
    if (x < end) fn(x, end);
    return;
  }
  while (x < end) {
    // Skip the holes that cover x.
    for (bool skipped = true; skipped;) {
      // Leaving one hole may land inside another that was checked earlier in the list, so the scan
      // repeats until no hole covers x. Each skip moves x to the right, so it ends.
      skipped = false;
      for (size_t i = 0; i < holeCount_; ++i) {
        const TRect& h = holes_[i];
        if (y >= h.Top && y < h.Bottom && x >= h.Left && x < h.Right) {
          x = h.Right;
          skipped = true;
        }
      }
    }
    if (x >= end) break;
    int32_t runEnd = end;
    // Holes covering x are already behind, so only those starting further right can end the run.
    for (size_t i = 0; i < holeCount_; ++i) {
      const TRect& h = holes_[i];
      if (y >= h.Top && y < h.Bottom && h.Left > x && h.Left < runEnd) runEnd = h.Left;
    }
    fn(x, runEnd);
    x = runEnd;
  }
}

// Replaces the former holes; an empty span removes them all. At most kMaxClipHoles are kept, the
// first ones given, and they are copied, so the caller's span may go away.
void TCanvas::SetClipHoles(std::span<const TRect> holes) {
  holeCount_ = std::min(holes.size(), kMaxClipHoles);
  std::copy_n(holes.begin(), holeCount_, holes_.begin());
}

// The row pointer is taken before any check of y, so callers must pass a row inside the surface;
// the columns may lie outside. Pen.Mode applies to whatever colour comes in, so under pmXor the
// brush fills of Polygon and Ellipse are xored too.
void TCanvas::FillRun(int32_t y, int32_t x0, int32_t x1, TColor color) {
  uint32_t* row = target_.Row(y);
  const uint32_t value = ToPixel(color);
  ForEachVisibleRun(y, x0, x1, [&](int32_t a, int32_t b) {
    if (Pen.Mode == pmXor) {
      for (int32_t x = a; x < b; ++x) row[x] ^= value & ~kOpaque;
    } else {
      std::fill(row + a, row + b, value);
    }
  });
}

void TCanvas::BeginStroke() {
  // The 16-bit number wraps to 0 after 65535 strokes. Old marks could then match new numbers, so
  // they are cleared and counting restarts at 1, which leaves 0 to mean unmarked.
  if (++stroke_ == 0) {
    std::fill(target_.strokeMarks.begin(), target_.strokeMarks.end(), 0);
    stroke_ = 1;
  }
}

// Without the mark, overlapping pen squares or crossing edges would xor a pixel twice and undo it.
void TCanvas::PlotOnce(uint32_t& pixel, size_t index) {
  if (target_.strokeMarks[index] == stroke_) return;
  target_.strokeMarks[index] = stroke_;
  pixel = ApplyPen(Pen.Mode, pixel, Pen.Color);
}

void TCanvas::StrokePoint(int32_t x, int32_t y) {
  // A pen wider than one pixel is a square of its width swept along the path.
  const int32_t before = Pen.Width / 2;
  // Together the two sides make exactly the pen's width: width 4 gives 2 before and 1 after, width
  // 3 gives 1 and 1. Width 0 draws as 1.
  const int32_t after = std::max(Pen.Width, 1) - 1 - before;
  for (int32_t dy = -before; dy <= after; ++dy) {
    const int32_t row = y + dy;
    ForEachVisibleRun(row, x - before, x + after + 1, [&](int32_t a, int32_t b) {
      const size_t index = static_cast<size_t>(row) * target_.width;
      for (int32_t px = a; px < b; ++px) PlotOnce(target_.pixels[index + px], index + px);
    });
  }
}

// Draws under the current stroke number and does not start one, so that several edges can share a
// stroke. The end point is left out.
void TCanvas::StrokeLine(TPoint from, TPoint to) {
  if (Pen.Width <= 1) {
    const TRect surface = Rect(0, 0, target_.width, target_.height);
    ForEachLinePixel(from, to, surface, Holes(), [&](int32_t x, int32_t y) {
      const size_t index = static_cast<size_t>(y) * target_.width + x;
      PlotOnce(target_.pixels[index], index);
    });
    return;
  }
  // The path is followed a pen's width beyond the surface, because a square centred outside can
  // still reach in: with width 5, a point at x = -2 covers columns -4 to 0. The holes are not
  // passed on for the same reason; StrokePoint clips each square against them.
  const int32_t margin = Pen.Width;
  const TRect bounds = Rect(-margin, -margin, target_.width + margin, target_.height + margin);
  ForEachLinePixel(from, to, bounds, {}, [&](int32_t x, int32_t y) { StrokePoint(x, y); });
}

void TCanvas::MoveTo(int32_t x, int32_t y) { penPos_ = Point(x, y); }

void TCanvas::LineTo(int32_t x, int32_t y) {
  const TPoint from = penPos_, to = Point(x, y);
  // The position moves before anything is drawn, so OnChange already sees the new one.
  penPos_ = to;
  if (from.X == to.X && from.Y == to.Y) return;
  // The pixels the pen's square covers on its way, end point excluded.
  const int32_t width = std::max(Pen.Width, 1);
  // The same split of the width as in StrokePoint, so that the rectangle for straight lines
  // matches the squares a slanted line sweeps.
  const int64_t before = width / 2, after = width - 1 - before;
  const line_raster::Line line(from, to);
  int64_t lastX, lastY;
  line.LastPixel(lastX, lastY);
  const bool axisAligned = from.X == to.X || from.Y == to.Y;
  // From (2, 5) to (6, 5) with width 1 the last pixel is at x = 5, so the box spans columns 2 to
  // 6, right end exclusive. Drawn the other way the last pixel is at x = 3 and the box spans 3 to
  // 7: the starting pixel is in, the end point out.
  const TRect swept = SurfaceBox(std::min<int64_t>(from.X, lastX) - before, std::min<int64_t>(from.Y, lastY) - before,
                                 std::max<int64_t>(from.X, lastX) + after + 1, std::max<int64_t>(from.Y, lastY) + after + 1);
  if (axisAligned) {
    // The square swept along a row or a column is a rectangle.
    for (int32_t row = swept.Top; row < swept.Bottom; ++row) FillRun(row, swept.Left, swept.Right, Pen.Color);
  } else if (width == 1) {
    // A one-pixel line visits each of its pixels once: no marks needed.
    const uint32_t value = ToPixel(Pen.Color);
    // The mode is tested once here, so the pixel loops carry no branch for it.
    if (Pen.Mode == pmXor) {
      const uint32_t flip = value & ~kOpaque;
      ForEachLinePixelIn(target_, line, from, to, Holes(), [flip](uint32_t& pixel) { pixel ^= flip; });
    } else {
      ForEachLinePixelIn(target_, line, from, to, Holes(), [value](uint32_t& pixel) { pixel = value; });
    }
  } else {
    // Neighbouring squares of a wide pen overlap, so this case needs the marks.
    BeginStroke();
    StrokeLine(from, to);
  }
  Changed(swept);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  const size_t count = points.size();

  // Fill: the pixels whose centres lie inside, even-odd rule.
  double minY = points[0].Y, maxY = points[0].Y;
  for (const TPoint& p : points) {
    minY = std::min<double>(minY, p.Y);
    maxY = std::max<double>(maxY, p.Y);
  }
  int64_t rowLo, rowHi;
  // A row counts when its centre lies between the extremes: Y from 2 to 5 gives rows 2, 3 and 4.
  // Clipping the range to the surface bounds the work for far-away points.
  CentresWithin(minY, maxY, rowLo, rowHi);
  rowLo = std::max<int64_t>(rowLo, 0);
  rowHi = std::min<int64_t>(rowHi, target_.height);
  constexpr size_t kMaxCrossings = 64;
  std::array<double, kMaxCrossings> crossings;
  for (int64_t y = rowLo; y < rowHi; ++y) {
    const double centre = y + 0.5;
    size_t found = 0;
    for (size_t i = 0; i < count && found < kMaxCrossings; ++i) {
      const TPoint& a = points[i];
      const TPoint& b = points[(i + 1) % count];
      // A horizontal edge crosses no row centre, and its zero height would be a division by zero
      // below.
      if (a.Y == b.Y) continue;
      const double top = std::min(a.Y, b.Y), bottom = std::max(a.Y, b.Y);
      // Vertices have whole coordinates and centres lie at halves, so a centre never falls on a
      // vertex and a closed outline crosses it an even number of times.
      if (centre < top || centre >= bottom) continue;
      // For the edge (0, 0) to (10, 4), row 1 has its centre at 1.5 and crosses at 1.5 * 10 / 4 =
      // 3.75. The differences are taken in double, where they cannot overflow.
      crossings[found++] = a.X + (centre - a.Y) * (double(b.X) - a.X) / (double(b.Y) - a.Y);
    }
    // Once sorted, the crossings pair up as entry and exit, and the pixels between the two of a
    // pair are inside.
    std::sort(crossings.begin(), crossings.begin() + found);
    for (size_t i = 0; i + 1 < found; i += 2) {
      int64_t x0, x1;
      CentresWithin(crossings[i], crossings[i + 1], x0, x1);
      x0 = std::clamp<int64_t>(x0, 0, target_.width);
      x1 = std::clamp<int64_t>(x1, 0, target_.width);
      FillRun(static_cast<int32_t>(y), static_cast<int32_t>(x0), static_cast<int32_t>(x1),
              Brush.Color);
    }
  }

  // Outline: every edge, each pixel once.
  BeginStroke();
  // Each edge omits its end point, which the next edge draws as its start; the modulo closes the
  // outline. Shared pixels change once because all edges use one stroke.
  for (size_t i = 0; i < count; ++i) StrokeLine(points[i], points[(i + 1) % count]);
  int64_t left = points[0].X, top = points[0].Y, right = left, bottom = top;
  for (const TPoint& p : points) {
    left = std::min<int64_t>(left, p.X);
    top = std::min<int64_t>(top, p.Y);
    right = std::max<int64_t>(right, p.X);
    bottom = std::max<int64_t>(bottom, p.Y);
  }
  // A full pen width on each side is more than the square reaches, so the box may be larger than
  // what was drawn, but not smaller.
  const int64_t margin = std::max(Pen.Width, 1);
  Changed(SurfaceBox(left - margin, top - margin, right + margin + 1, bottom + margin + 1));
}

void TCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  // The corners may come in any order; a box without width or height draws nothing and reports no
  // change.
  if (right - left < 1 || bottom - top < 1) return;
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double rx = (right - left) / 2, ry = (bottom - top) / 2;
  const double pen = std::max(Pen.Width, 1);

  // The pixel centres of row y inside the ellipse of radii (ax, ay).
  auto span = [&](double ax, double ay, int64_t y, int64_t& lo, int64_t& hi) {
    // An empty span is the answer for a row outside the ellipse and for radii that the pen's width
    // has used up.
    lo = hi = 0;
    if (ax <= 0 || ay <= 0) return;
    const double t = (y + 0.5 - cy) / ay;
    if (t * t > 1) return;
    // For a box from 0 to 10 both ways, row 0 has t = -0.9 and half = 5 * sqrt(0.19), about 2.18.
    // The span 2.82 to 7.18 then holds the centres of pixels 3 to 6.
    const double half = ax * std::sqrt(1 - t * t);
    CentresWithin(cx - half, cx + half, lo, hi);
    lo = std::clamp<int64_t>(lo, 0, target_.width);
    hi = std::clamp<int64_t>(std::max(hi, lo), 0, target_.width);
  };
  int64_t rowLo, rowHi;
  CentresWithin(top, bottom, rowLo, rowHi);
  rowLo = std::max<int64_t>(rowLo, 0);
  rowHi = std::min<int64_t>(rowHi, target_.height);
  for (int64_t y = rowLo; y < rowHi; ++y) {
    int64_t outerLo, outerHi, innerLo, innerHi;
    span(rx, ry, y, outerLo, outerHi);
    if (outerLo >= outerHi) continue;
    const int32_t row = static_cast<int32_t>(y);
    FillRun(row, int32_t(outerLo), int32_t(outerHi), Brush.Color);
    // The pen's ring lies inside the box, as wide as the pen.
    span(rx - pen, ry - pen, y, innerLo, innerHi);
    // With no interior on this row, the first pen run covers the whole outer span and the second
    // is empty.
    if (innerLo >= innerHi) innerLo = innerHi = outerHi;
    const TColor penColor = Pen.Color;
    FillRun(row, int32_t(outerLo), int32_t(innerLo), penColor);
    FillRun(row, int32_t(innerHi), int32_t(outerHi), penColor);
  }
  Changed(SurfaceBox(int64_t(left), int64_t(top), int64_t(right), int64_t(bottom)));
}

// Overwrites with the brush colour whatever Pen.Mode is, unlike fills that go through FillRun.
void TCanvas::FillRect(const TRect& rect) {
  const uint32_t value = ToPixel(Brush.Color);
  for (int32_t y = std::max(rect.Top, 0); y < std::min(rect.Bottom, target_.height); ++y) {
    ForEachVisibleRun(y, rect.Left, rect.Right, [&](int32_t a, int32_t b) {
      std::fill(target_.Row(y) + a, target_.Row(y) + b, value);
    });
  }
  Changed(SurfaceBox(rect.Left, rect.Top, rect.Right, rect.Bottom));
}

// Leaves Changed to the caller, so that two copies can be reported as one operation. Empty or
// reversed rectangles copy nothing.
template <typename PixelOp>
void TCanvas::CopyPixels(const TRect& dest, const PixelBuffer& source, const TRect& src, PixelOp op) {
  const int64_t dw = int64_t(dest.Right) - dest.Left, dh = int64_t(dest.Bottom) - dest.Top;
  const int64_t sw = int64_t(src.Right) - src.Left, sh = int64_t(src.Bottom) - src.Top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const bool oneToOne = dw == sw && dh == sh;
  // Source pixel of a destination pixel: one to one, or the nearest when stretching.
  auto sourceX = [&](int64_t x) { return src.Left + (oneToOne ? x - dest.Left : ((x - dest.Left) * 2 + 1) * sw / (dw * 2)); };
  // Stretching maps the centre of a destination pixel into the source: from 2 rows to 4, offsets 0
  // to 3 give 1*2/8, 3*2/8, 5*2/8 and 7*2/8, that is rows 0, 0, 1 and 1.
  auto sourceY = [&](int64_t y) { return src.Top + (oneToOne ? y - dest.Top : ((y - dest.Top) * 2 + 1) * sh / (dh * 2)); };
  // One to one, the destination columns whose source lies inside the source.
  const int64_t shift = int64_t(src.Left) - dest.Left;
  // With dest.Left = 10 and src.Left = -3 the shift is -13, so column 13 is the first with a
  // source pixel, column 0. A stretched copy checks its source columns pixel by pixel instead.
  const int64_t xLo = oneToOne ? std::max<int64_t>(dest.Left, -shift) : dest.Left;
  const int64_t xHi = oneToOne ? std::min<int64_t>(dest.Right, source.width - shift) : dest.Right;
  if (xLo >= xHi) return;
  // Copying within one buffer runs away from the overlap.
  const bool sameBuffer = &source == &target_;
  if (oneToOne && !sameBuffer && holeCount_ == 0) {
    // The common case, a plain block: clip once, then one run a row.
    const int64_t shiftY = int64_t(src.Top) - dest.Top;
    const int64_t x0 = std::max<int64_t>(xLo, 0), x1 = std::min<int64_t>(xHi, target_.width);
    const int64_t y0 = std::max<int64_t>({dest.Top, 0, -shiftY});
    const int64_t y1 = std::min<int64_t>({dest.Bottom, target_.height, source.height - shiftY});
    // A block wholly left or right of the surface has no run at all.
    if (x0 >= x1) return;
    for (int64_t y = y0; y < y1; ++y) {
      CombineRun(target_.Row(int32_t(y)) + x0, source.Row(int32_t(y + shiftY)) + (x0 + shift), int32_t(x1 - x0), op);
    }
    return;
  }
  // Moving rows 0 to 9 down by one from the top would overwrite row 1 before it was copied to row
  // 2, so such a copy starts with the last row.
  const bool upward = sameBuffer && dest.Top > src.Top;
  const bool leftward = sameBuffer && dest.Left > src.Left;
  const int64_t yFirst = std::max<int64_t>(dest.Top, 0);
  const int64_t yEnd = std::min<int64_t>(dest.Bottom, target_.height);
  for (int64_t n = 0; n < yEnd - yFirst; ++n) {
    const int64_t y = upward ? yEnd - 1 - n : yFirst + n;
    const int64_t sy = sourceY(y);
    // Rows without a source row keep their pixels.
    if (sy < 0 || sy >= source.height) continue;
    const uint32_t* from = source.Row(static_cast<int32_t>(sy));
    uint32_t* to = target_.Row(static_cast<int32_t>(y));
    ForEachVisibleRun(static_cast<int32_t>(y), int32_t(xLo), int32_t(xHi), [&](int32_t a, int32_t b) {
      // CombineRun needs consecutive source pixels and separate buffers; only this case offers
      // both.
      if (oneToOne && !sameBuffer) {
        CombineRun(to + a, from + (a + shift), b - a, op);
        return;
      }
      for (int32_t k = 0; k < b - a; ++k) {
        // Within a run, a copy to the right starts at the right end, for the same reason as the
        // row order.
        const int32_t x = leftward ? b - 1 - k : a + k;
        const int64_t sx = sourceX(x);
        if (sx >= 0 && sx < source.width) to[x] = op(to[x], from[sx]);
      }
    });
  }
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& src) {
  // The mode is resolved once per copy into an operation type; a value not listed here copies
  // plainly.
  switch (CopyMode) {
    case SRCPAINT: CopyPixels(dest, source.target_, src, SourcePaint{}); break;
    case SRCAND: CopyPixels(dest, source.target_, src, SourceAnd{}); break;
    case MERGEPAINT: CopyPixels(dest, source.target_, src, MergePaint{}); break;
    default: CopyPixels(dest, source.target_, src, SourceCopy{}); break;
  }
  Changed(SurfaceBox(dest.Left, dest.Top, dest.Right, dest.Bottom));
}

void TCanvas::TransparentCopy(const TRect& dest, const TCanvas& mask, const TCanvas& source, const TRect& src) {
  const PixelBuffer& m = mask.target_;
  const PixelBuffer& s = source.target_;
  // MaskRun loads four pixels before it stores any and has no notion of direction, so it is kept
  // for pictures in other buffers.
  if (&m == &target_ || &s == &target_) {
    // Drawing a picture onto itself: the two copies, which mind the overlap.
    CopyPixels(dest, m, src, SourcePaint{});
    // The OR must come first: the AND works on its result.
    CopyPixels(dest, s, src, SourceAnd{});
    Changed(SurfaceBox(dest.Left, dest.Top, dest.Right, dest.Bottom));
    return;
  }
  // One to one: the destination pixels whose source lies inside both pictures.
  const int64_t shiftX = int64_t(src.Left) - dest.Left, shiftY = int64_t(src.Top) - dest.Top;
  const int64_t x0 = std::max<int64_t>({dest.Left, 0, -shiftX});
  // Nothing stretches here: dest 0 to 10 with src 0 to 6 draws columns 0 to 5 only. The smaller of
  // the two pictures sets the limit, as both are read at the same place.
  const int64_t x1 = std::min<int64_t>({dest.Right, target_.width, src.Right - shiftX, std::min(m.width, s.width) - shiftX});
  const int64_t y0 = std::max<int64_t>({dest.Top, 0, -shiftY});
  const int64_t y1 = std::min<int64_t>({dest.Bottom, target_.height, src.Bottom - shiftY, std::min(m.height, s.height) - shiftY});
  for (int64_t y = y0; y < y1; ++y) {
    uint32_t* out = target_.Row(int32_t(y));
    // Shifting the row pointers lets one column index address all three buffers.
    const uint32_t* maskRow = m.Row(int32_t(y + shiftY)) + shiftX;
    const uint32_t* sourceRow = s.Row(int32_t(y + shiftY)) + shiftX;
    if (holeCount_ == 0) {
      if (x0 < x1) MaskRun(out + x0, maskRow + x0, sourceRow + x0, int32_t(x1 - x0));
      continue;
    }
    ForEachVisibleRun(int32_t(y), int32_t(x0), int32_t(x1), [&](int32_t a, int32_t b) {
      MaskRun(out + a, maskRow + a, sourceRow + a, b - a);
    });
  }
  Changed(SurfaceBox(dest.Left, dest.Top, dest.Right, dest.Bottom));
}

// Ignores CopyMode. The match is exact on whole pixels, which also works when stretching, since
// the nearest source pixel is taken and no colours are blended.
void TCanvas::BrushCopy(const TRect& dest, const TBitmap& source, const TRect& src, TColor color) {
  const uint32_t from = ToPixel(color), to = ToPixel(Brush.Color);
  CopyPixels(dest, source.Pixels(), src, [=](uint32_t, uint32_t s) { return s == from ? to : s; });
  Changed(SurfaceBox(dest.Left, dest.Top, dest.Right, dest.Bottom));
}

TColor TCanvas::Pixel(int32_t x, int32_t y) const {
  // A colour of the form $00BBGGRR has a zero top byte, so it cannot be mistaken for CLR_INVALID.
  if (!Visible(x, y)) return CLR_INVALID;
  return ToColor(target_.Row(y)[x]);
}

// Writes the colour directly, whatever Pen.Mode is. A hidden pixel is neither changed nor
// reported, and a visible one calls OnChange each time.
void TCanvas::SetPixel(int32_t x, int32_t y, TColor color) {
  if (!Visible(x, y)) return;
  target_.Row(y)[x] = ToPixel(color);
  Changed(Rect(x, y, x + 1, y + 1));
}
