// Lines, transparent copies and damage against the drawing rules applied one
// pixel at a time: whatever shortcuts the canvas takes (clipping a line once
// to its visible spans, rows and columns as run fills, one pass for a
// transparent copy), it changes exactly the pixels the rules name.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace {

using Pixels = std::set<std::pair<int64_t, int64_t>>;

// The path of a line from a up to, not including, b: step i along the longer
// axis, the shorter one at offset (2 i |dn| + steps) div (2 steps). Only the
// steps whose longer-axis coordinate lies within `near` of 0 are taken.
Pixels PathOf(TPoint a, TPoint b, int64_t near) {
  Pixels path;
  const int64_t dx = int64_t(b.X) - a.X, dy = int64_t(b.Y) - a.Y;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int64_t steps = xMajor ? std::abs(dx) : std::abs(dy);
  const int64_t adn = xMajor ? std::abs(dy) : std::abs(dx);
  const int64_t m0 = xMajor ? a.X : a.Y, n0 = xMajor ? a.Y : a.X;
  const int64_t sm = (xMajor ? dx : dy) < 0 ? -1 : 1, sn = (xMajor ? dy : dx) < 0 ? -1 : 1;
  for (int64_t m = -near; m <= near; ++m) {
    const int64_t i = (m - m0) * sm;
    if (i < 0 || i >= steps) continue;
    const int64_t n = n0 + sn * int64_t((__int128(2) * i * adn + steps) / (2 * steps));
    path.insert(xMajor ? std::make_pair(m, n) : std::make_pair(n, m));
  }
  return path;
}

// What a pen of the width covers along the path: its square at every pixel.
Pixels Covered(const Pixels& path, int width) {
  const int before = width / 2, after = std::max(width, 1) - 1 - before;
  Pixels covered;
  for (const auto& [x, y] : path) {
    for (int dy = -before; dy <= after; ++dy)
      for (int dx = -before; dx <= after; ++dx) covered.insert({x + dx, y + dy});
  }
  return covered;
}

struct Surface {
  int width, height;
  std::vector<TRect> holes;
  bool Shows(int64_t x, int64_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    for (const TRect& h : holes)
      if (x >= h.Left && x < h.Right && y >= h.Top && y < h.Bottom) return false;
    return true;
  }
};

// A bitmap whose every pixel differs, to show any change.
void Pattern(TBitmap& b, int w, int h, uint32_t salt) {
  b.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.Canvas.SetPixel(x, y, (uint32_t(x * 7919 + y * 104729) ^ salt) & 0xFFFFFF);
}

TColor At(const std::vector<uint32_t>& pixels, int width, int64_t x, int64_t y) {
  return ToColor(pixels[size_t(y) * width + size_t(x)]);
}

// Every changed pixel lies inside the damage.
void ExpectDamageCovers(const TBitmap& b, const std::vector<uint32_t>& before) {
  const TRect damage = b.Canvas.Damage();
  const auto& after = b.Pixels().pixels;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const size_t i = size_t(y) * b.Width() + x;
      if (after[i] != before[i]) {
        ASSERT_TRUE(damage.Contains(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(LineRule, EveryLineChangesExactlyThePixelsItsPenCoversOnce) {
  std::mt19937 random(20261218);
  const Surface surface{61, 47, {Rect(10, 8, 25, 20), Rect(30, 30, 61, 40), Rect(40, 0, 44, 47)}};
  auto near = [&] { return int32_t(random() % 120) - 30; };
  auto far = [&] { return int32_t(random()); };  // anywhere in 32 bits
  for (int n = 0; n < 1500; ++n) {
    // Mostly near the surface, some from far out, a share along a row or column.
    TPoint a = Point(near(), near()), b = Point(near(), near());
    if (n % 10 == 0) a = Point(far(), far());
    if (n % 10 == 5) a = Point(near() - 9000, near() - 4000);  // long, still walked in fixed point
    if (n % 20 == 0) b = Point(near(), far());
    if (n % 4 == 1) b.Y = a.Y;
    if (n % 4 == 2) b.X = a.X;
    const int width = 1 + int(random() % 4);
    const bool xorMode = random() % 2;
    const bool withHoles = n % 3 != 0;

    TBitmap bitmap;
    Pattern(bitmap, surface.width, surface.height, uint32_t(n));
    if (withHoles) bitmap.Canvas.SetClipHoles(surface.holes);
    const std::vector<uint32_t> before = bitmap.Pixels().pixels;
    bitmap.Canvas.TakeDamage();
    bitmap.Canvas.Pen.Width = width;
    bitmap.Canvas.Pen.Mode = xorMode ? pmXor : pmCopy;
    bitmap.Canvas.Pen.Color = 0x5A3CF0;
    bitmap.Canvas.MoveTo(a.X, a.Y);
    bitmap.Canvas.LineTo(b.X, b.Y);

    const Pixels covered = Covered(PathOf(a, b, 100), width);
    Surface shown = surface;
    if (!withHoles) shown.holes.clear();
    const auto& after = bitmap.Pixels().pixels;
    for (int y = 0; y < surface.height; ++y) {
      for (int x = 0; x < surface.width; ++x) {
        const TColor old = At(before, surface.width, x, y);
        TColor want = old;
        if (shown.Shows(x, y) && covered.count({x, y})) want = xorMode ? old ^ 0x5A3CF0 : 0x5A3CF0;
        ASSERT_EQ(At(after, surface.width, x, y), want)
            << "line " << n << " (" << a.X << "," << a.Y << ")-(" << b.X << "," << b.Y << ") width " << width
            << (xorMode ? " xor" : " copy") << " at " << x << "," << y;
      }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectDamageCovers(bitmap, before)) << "line " << n;
  }
}

TEST(PolygonRule, AnyPolygonInXorTwiceLeavesTheBitmapAsItWas) {
  // Fill and outline change each pixel once each, so a second drawing undoes
  // the first, whatever the points: near, far out, through the holes.
  std::mt19937 random(1997);
  auto near = [&] { return int32_t(random() % 120) - 30; };
  auto far = [&] { return int32_t(random()); };
  for (int n = 0; n < 300; ++n) {
    std::vector<TPoint> points;
    for (int k = 0; k < 3 + n % 5; ++k) points.push_back(n % 7 == 0 && k == 0 ? Point(far(), far()) : Point(near(), near()));
    TBitmap bitmap;
    Pattern(bitmap, 61, 47, uint32_t(n));
    bitmap.Canvas.SetClipHoles(std::vector<TRect>{Rect(10, 8, 25, 20), Rect(40, 0, 44, 47)});
    const std::vector<uint32_t> before = bitmap.Pixels().pixels;
    bitmap.Canvas.Pen.Mode = pmXor;
    bitmap.Canvas.Pen.Width = 1 + n % 3;
    bitmap.Canvas.Pen.Color = 0x00FF00;
    bitmap.Canvas.Brush.Color = 0x0000FF;
    bitmap.Canvas.Polygon(points);
    ASSERT_NO_FATAL_FAILURE(ExpectDamageCovers(bitmap, before)) << "polygon " << n;
    bitmap.Canvas.Polygon(points);
    ASSERT_EQ(bitmap.Pixels().pixels, before) << "polygon " << n;
  }
}

TEST(TransparentCopy, IsTheMaskPaintedThenTheSourceAndedInOnePass) {
  struct Case { TRect dest, src; };
  // Inside; cut by the destination's edges; reading past the pictures' edges.
  const Case cases[] = {{Rect(4, 5, 20, 21), Rect(16, 32, 32, 48)},
                        {Rect(-7, 30, 9, 46), Rect(0, 0, 16, 16)},
                        {Rect(35, -3, 51, 13), Rect(40, 40, 56, 56)},
                        {Rect(10, 10, 26, 26), Rect(-8, 50, 8, 66)}};
  const std::vector<TRect> holes = {Rect(12, 12, 18, 40)};
  for (const Case& c : cases) {
    for (bool withHoles : {false, true}) {
      TBitmap mask, sheet, twoPass, onePass;
      Pattern(mask, 60, 60, 0x00F0F0);
      Pattern(sheet, 60, 60, 0x0F0F0F);
      Pattern(twoPass, 45, 40, 0xABCDEF);
      Pattern(onePass, 45, 40, 0xABCDEF);
      if (withHoles) {
        twoPass.Canvas.SetClipHoles(holes);
        onePass.Canvas.SetClipHoles(holes);
      }
      twoPass.Canvas.CopyMode = SRCPAINT;
      twoPass.Canvas.CopyRect(c.dest, mask.Canvas, c.src);
      twoPass.Canvas.CopyMode = SRCAND;
      twoPass.Canvas.CopyRect(c.dest, sheet.Canvas, c.src);
      const std::vector<uint32_t> before = onePass.Pixels().pixels;
      onePass.Canvas.TakeDamage();
      onePass.Canvas.TransparentCopy(c.dest, mask.Canvas, sheet.Canvas, c.src);
      EXPECT_EQ(onePass.Pixels().pixels, twoPass.Pixels().pixels) << c.dest.Left << "," << c.dest.Top << " holes " << withHoles;
      ExpectDamageCovers(onePass, before);
    }
  }
}

TEST(TransparentCopy, WithinOneBitmapIsStillTheTwoCopies) {
  // The mask and the picture in the bitmap drawn on, overlapping the place.
  TBitmap twoPass, onePass;
  Pattern(twoPass, 40, 40, 0x123456);
  Pattern(onePass, 40, 40, 0x123456);
  const TRect dest = Rect(6, 4, 22, 20), src = Rect(0, 0, 16, 16);
  twoPass.Canvas.CopyMode = SRCPAINT;
  twoPass.Canvas.CopyRect(dest, twoPass.Canvas, src);
  twoPass.Canvas.CopyMode = SRCAND;
  twoPass.Canvas.CopyRect(dest, twoPass.Canvas, src);
  onePass.Canvas.TransparentCopy(dest, onePass.Canvas, onePass.Canvas, src);
  EXPECT_EQ(onePass.Pixels().pixels, twoPass.Pixels().pixels);
}

TEST(Damage, IsTheBoxOfWhatEachOperationTouchedWithinTheSurface) {
  struct Case {
    const char* what;
    void (*draw)(TCanvas&);
    TRect damage;
  };
  const Case cases[] = {
      {"row, end excluded", [](TCanvas& c) { c.MoveTo(2, 5); c.LineTo(6, 5); }, Rect(2, 5, 6, 6)},
      {"column upwards", [](TCanvas& c) { c.MoveTo(3, 9); c.LineTo(3, 1); }, Rect(3, 2, 4, 10)},
      {"diagonal up and left", [](TCanvas& c) { c.MoveTo(7, 7); c.LineTo(1, 1); }, Rect(2, 2, 8, 8)},
      {"pen of 2 on a column", [](TCanvas& c) { c.Pen.Width = 2; c.MoveTo(5, 10); c.LineTo(5, 0); }, Rect(4, 0, 6, 11)},
      {"pen of 3 on a row", [](TCanvas& c) { c.Pen.Width = 3; c.MoveTo(4, 4); c.LineTo(9, 4); }, Rect(3, 3, 10, 6)},
      {"far out, clipped", [](TCanvas& c) { c.MoveTo(INT32_MIN, 4); c.LineTo(INT32_MAX, 4); }, Rect(0, 4, 30, 5)},
      {"zero length", [](TCanvas& c) { c.MoveTo(4, 4); c.LineTo(4, 4); }, TRect{}},
      {"fill past the edge", [](TCanvas& c) { c.FillRect(Rect(25, -5, 40, 3)); }, Rect(25, 0, 30, 3)},
      {"ellipse", [](TCanvas& c) { c.Ellipse(2, 3, 12, 9); }, Rect(2, 3, 12, 9)},
      {"copy", [](TCanvas& c) { c.CopyRect(Rect(20, 15, 36, 31), c, Rect(0, 0, 16, 16)); }, Rect(20, 15, 30, 20)},
      {"pixel", [](TCanvas& c) { c.SetPixel(7, 8, clRed); }, Rect(7, 8, 8, 9)},
      {"pixel outside", [](TCanvas& c) { c.SetPixel(30, 8, clRed); }, TRect{}},
      {"two operations", [](TCanvas& c) { c.SetPixel(1, 1, clRed); c.SetPixel(20, 15, clRed); }, Rect(1, 1, 21, 16)},
  };
  for (const Case& c : cases) {
    TBitmap b;
    b.SetSize(30, 20);
    b.Canvas.TakeDamage();
    c.draw(b.Canvas);
    const TRect d = b.Canvas.TakeDamage();
    const TRect want = c.damage;
    EXPECT_TRUE(d.Left == want.Left && d.Top == want.Top && d.Right == want.Right && d.Bottom == want.Bottom)
        << c.what << ": " << d.Left << "," << d.Top << "," << d.Right << "," << d.Bottom;
    EXPECT_TRUE(b.Canvas.Damage().IsEmpty()) << c.what << ": taken";
  }
}

}  // namespace
