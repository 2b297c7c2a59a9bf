// Lines, polygons and ellipses: the pixels they touch, XOR, clipping.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace {

// A bitmap filled with one colour.
void Fill(TBitmap& b, int w, int h, TColor c) {
  b.SetSize(w, h);
  b.Canvas.Brush.Color = c;
  b.Canvas.FillRect(Rect(0, 0, w, h));
}

int CountColour(const TBitmap& b, TColor c) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.Canvas.Pixel(x, y) == c;
  return n;
}

// A bitmap whose every pixel differs, to show any change.
void Pattern(TBitmap& b, int w, int h) {
  b.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.Canvas.SetPixel(x, y, RGB(uint8_t(x * 7), uint8_t(y * 5), uint8_t(x ^ y)));
}

std::vector<uint32_t> PixelsOf(const TBitmap& b) { return b.Pixels().pixels; }

TEST(LineTo, StopsBeforeItsEndPointAndMovesThere) {
  TBitmap b;
  Fill(b, 10, 10, clBlack);
  b.Canvas.Pen.Color = clRed;
  b.Canvas.MoveTo(2, 5);
  b.Canvas.LineTo(6, 5);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(b.Canvas.Pixel(x, 5), x >= 2 && x <= 5 ? clRed : clBlack) << x;
  EXPECT_EQ(b.Canvas.PenPos().X, 6);
  EXPECT_EQ(CountColour(b, clRed), 4);
  b.Canvas.LineTo(6, 5);  // zero length: nothing
  EXPECT_EQ(CountColour(b, clRed), 4);
}

TEST(LineTo, DiagonalAndSteepLinesTakeOnePixelPerStep) {
  TBitmap b;
  Fill(b, 10, 10, clBlack);
  b.Canvas.Pen.Color = clWhite;
  b.Canvas.MoveTo(7, 7);
  b.Canvas.LineTo(1, 1);  // up and left: (7,7) .. (2,2)
  for (int i = 0; i < 10; ++i) EXPECT_EQ(b.Canvas.Pixel(i, i), i >= 2 && i <= 7 ? clWhite : clBlack) << i;
  EXPECT_EQ(CountColour(b, clWhite), 6);
  Fill(b, 10, 10, clBlack);
  b.Canvas.MoveTo(1, 0);
  b.Canvas.LineTo(3, 8);  // 8 rows, x rises by 2: halves round up
  const int expectedX[8] = {1, 1, 2, 2, 2, 2, 3, 3};  // round(y / 4) + 1, .5 upwards
  for (int y = 0; y < 8; ++y) EXPECT_EQ(b.Canvas.Pixel(expectedX[y], y), clWhite) << y;
  EXPECT_EQ(CountColour(b, clWhite), 8);
}

TEST(LineTo, ThickLinesAreSolidAndTouchEachPixelOnce) {
  struct Case { int width; TPoint from, to; };
  const Case cases[] = {
      {2, {5, 30}, {5, 2}}, {3, {2, 20}, {37, 20}}, {2, {3, 3}, {35, 17}}, {3, {4, 36}, {30, 2}}, {3, {20, 2}, {22, 36}}};
  for (const Case& c : cases) {
    TBitmap b;
    Fill(b, 40, 40, clBlack);
    b.Canvas.Pen.Mode = pmXor;
    b.Canvas.Pen.Width = c.width;
    b.Canvas.Pen.Color = clYellow;
    b.Canvas.MoveTo(c.from.X, c.from.Y);
    b.Canvas.LineTo(c.to.X, c.to.Y);
    // Once only: nothing cancelled back to black inside the band; every
    // row and column crossed has a run at least the pen's width.
    const bool steep = std::abs(c.to.Y - c.from.Y) > std::abs(c.to.X - c.from.X);
    const int lo = steep ? std::min(c.from.Y, c.to.Y) + 2 : std::min(c.from.X, c.to.X) + 2;
    const int hi = steep ? std::max(c.from.Y, c.to.Y) - 2 : std::max(c.from.X, c.to.X) - 2;
    for (int k = lo; k <= hi; ++k) {
      int first = -1, last = -1, count = 0;
      for (int j = 0; j < 40; ++j) {
        const TColor p = steep ? b.Canvas.Pixel(j, k) : b.Canvas.Pixel(k, j);
        ASSERT_TRUE(p == clBlack || p == clYellow);
        if (p == clYellow) {
          if (first < 0) first = j;
          last = j;
          ++count;
        }
      }
      EXPECT_GE(count, c.width) << "width " << c.width << " at " << k;
      EXPECT_EQ(last - first + 1, count) << "hole at " << k;
    }
  }
}

TEST(Xor, DrawingTwiceRestoresTheBitmap) {
  for (int width : {1, 2, 3}) {
    TBitmap b;
    Pattern(b, 64, 48);
    const auto before = PixelsOf(b);
    TCanvas& c = b.Canvas;
    c.Pen.Mode = pmXor;
    c.Pen.Width = width;
    c.Pen.Color = clRed;
    c.Brush.Color = clYellow;
    for (int pass = 0; pass < 2; ++pass) {
      c.MoveTo(-5, 3);
      c.LineTo(70, 40);
      c.LineTo(10, -20);
      c.Polygon({Point(30, 10), Point(-10, 60), Point(80, 30)});
      c.Polygon({Point(5, 5), Point(40, 8), Point(20, 30), Point(44, 40), Point(2, 44)});
      c.Ellipse(10, 10, 31, 27);
      if (pass == 0) {
        EXPECT_NE(PixelsOf(b), before) << width;
      }
    }
    EXPECT_EQ(PixelsOf(b), before) << "pen width " << width;
  }
}

TEST(Polygon, FillsInsideCentresAndOutlinesEachEdgeOnce) {
  // Triangle (0,0), (8,0), (0,8): centres with x + y <= 6 are inside (28);
  // the outline is the top row x 0..7, the diagonal (8,0)..(1,7) and the
  // left column (0,8)..(0,1): 24 pixels, 13 of them over the fill.
  TBitmap b;
  Fill(b, 10, 10, clWhite);
  b.Canvas.Pen.Color = clRed;
  b.Canvas.Brush.Color = clBlue;
  b.Canvas.Polygon({Point(0, 0), Point(8, 0), Point(0, 8)});
  EXPECT_EQ(CountColour(b, clRed), 24);
  EXPECT_EQ(CountColour(b, clBlue), 15);
  EXPECT_EQ(b.Canvas.Pixel(1, 5), clBlue);
  EXPECT_EQ(b.Canvas.Pixel(2, 6), clRed);  // on the diagonal
  EXPECT_EQ(b.Canvas.Pixel(2, 5), clWhite);

  // In XOR, fill and outline each change a pixel once, so where both
  // touch it the pixel comes back: 15 + 11 pixels change.
  Fill(b, 10, 10, clBlack);
  b.Canvas.Pen.Mode = pmXor;
  b.Canvas.Pen.Color = clYellow;
  b.Canvas.Brush.Color = clYellow;
  b.Canvas.Polygon({Point(0, 0), Point(8, 0), Point(0, 8)});
  EXPECT_EQ(CountColour(b, clYellow), 26);
  EXPECT_EQ(b.Canvas.Pixel(0, 0), clBlack);
}

TEST(Ellipse, FillsTheCentresInsideItsBox) {
  // Box (0,0)-(10,10): circle of radius 5 about (5,5). Row 0 (centre 0.5):
  // half width 5 * sqrt(1 - 0.81) = 2.18, so x 3..6. Row 5: x 0..9.
  TBitmap b;
  Fill(b, 12, 12, clWhite);
  b.Canvas.Pen.Color = clBlack;
  b.Canvas.Brush.Color = clBlack;
  b.Canvas.Ellipse(0, 0, 10, 10);
  for (int x = 0; x < 12; ++x) {
    EXPECT_EQ(b.Canvas.Pixel(x, 0), x >= 3 && x <= 6 ? clBlack : clWhite) << x;
    EXPECT_EQ(b.Canvas.Pixel(x, 5), x <= 9 ? clBlack : clWhite) << x;
  }
  for (int y = 0; y < 12; ++y) EXPECT_EQ(b.Canvas.Pixel(10, y), clWhite);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(b.Canvas.Pixel(x, 10), clWhite);
}

TEST(Ellipse, OutlineIsAsWideAsThePenInsideTheBox) {
  TBitmap b;
  Fill(b, 24, 24, clWhite);
  b.Canvas.Pen.Width = 2;
  b.Canvas.Pen.Color = clRed;
  b.Canvas.Brush.Color = clBlue;
  b.Canvas.Ellipse(2, 2, 22, 22);  // centre (12,12), radius 10
  // Row 12 (centre 12.5) crosses at 12 +- 9.99: x 2..21; the ring of radius
  // 8 inside it leaves x 4..19 blue.
  for (int x = 0; x < 24; ++x) {
    const TColor want = x < 2 || x > 21 ? clWhite : (x < 4 || x > 19 ? clRed : clBlue);
    EXPECT_EQ(b.Canvas.Pixel(x, 12), want) << x;
  }
}

TEST(Clipping, FarOutCoordinatesTouchOnlyWhatLiesInside) {
  TBitmap b;
  Fill(b, 10, 10, clBlack);
  TCanvas& c = b.Canvas;
  c.Pen.Color = clWhite;
  c.MoveTo(-1000000000, -1000000000);
  c.LineTo(1000000000, 1000000000);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c.Pixel(i, i), clWhite);
  EXPECT_EQ(CountColour(b, clWhite), 10);

  Fill(b, 10, 10, clBlack);
  c.MoveTo(INT_MIN, 4);
  c.LineTo(INT_MAX, 4);
  c.MoveTo(3, INT_MAX);
  c.LineTo(3, INT_MIN);
  EXPECT_EQ(CountColour(b, clWhite), 19);

  // A polygon that covers the bitmap from far away fills all of it.
  c.Brush.Color = clGreen;
  c.Pen.Color = clGreen;
  c.Polygon({Point(-100000, -100000), Point(100000, -100000), Point(0, 100000)});
  EXPECT_EQ(CountColour(b, clGreen), 100);

  // Entirely outside: nothing changes.
  Fill(b, 10, 10, clBlack);
  const auto before = PixelsOf(b);
  c.Pen.Width = 3;
  c.MoveTo(-10, -10);
  c.LineTo(-10, 490);
  c.Polygon({Point(20, 0), Point(40, 5), Point(30, -30)});
  c.Ellipse(INT_MIN, INT_MIN, -5, -5);
  c.Ellipse(15, 15, INT_MAX, INT_MAX);
  c.SetPixel(-1, 0, clRed);
  c.SetPixel(10, 0, clRed);
  EXPECT_EQ(PixelsOf(b), before);
  EXPECT_EQ(c.Pixel(-1, 0), CLR_INVALID);
  EXPECT_EQ(c.Pixel(0, 10), CLR_INVALID);
  EXPECT_EQ(c.Pixel(INT_MIN, INT_MAX), CLR_INVALID);
}

TEST(Clipping, HolesAreLeftAloneAndReadAsNoColour) {
  TBitmap b;
  Fill(b, 20, 20, clBlack);
  const TRect hole = Rect(5, 5, 15, 15);
  b.Canvas.SetClipHoles(std::span<const TRect>(&hole, 1));
  b.Canvas.Brush.Color = clWhite;
  b.Canvas.FillRect(Rect(0, 0, 20, 20));
  b.Canvas.Pen.Color = clRed;
  b.Canvas.MoveTo(0, 10);
  b.Canvas.LineTo(20, 10);
  EXPECT_EQ(b.Canvas.Pixel(4, 10), clRed);
  EXPECT_EQ(b.Canvas.Pixel(15, 10), clRed);
  EXPECT_EQ(b.Canvas.Pixel(10, 10), CLR_INVALID);
  b.Canvas.SetClipHoles({});
  EXPECT_EQ(b.Canvas.Pixel(10, 10), clBlack);
  EXPECT_EQ(b.Canvas.Pixel(5, 5), clBlack);
  EXPECT_EQ(b.Canvas.Pixel(4, 4), clWhite);
  EXPECT_EQ(CountColour(b, clBlack), 100);
}

TEST(Canvas, ReportsEveryChange) {
  TBitmap b;
  b.SetSize(4, 4);
  int changes = 0;
  b.Canvas.OnChange = [&] { ++changes; };
  b.Canvas.MoveTo(0, 0);
  EXPECT_EQ(changes, 0);
  b.Canvas.LineTo(3, 3);
  b.Canvas.Polygon({Point(0, 0), Point(3, 0), Point(0, 3)});
  b.Canvas.Ellipse(0, 0, 4, 4);
  b.Canvas.FillRect(Rect(0, 0, 2, 2));
  b.Canvas.CopyRect(Rect(0, 0, 2, 2), b.Canvas, Rect(2, 2, 4, 4));
  EXPECT_EQ(changes, 5);
}

}  // namespace
