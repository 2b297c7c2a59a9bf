// Rectangle copies through the copy modes, brush copies and the tile mask.
#include <gtest/gtest.h>

#include <climits>

#include "platform/graphics/bitmap.h"

namespace {

// The canvas brush is left at this colour afterwards, so a test that needs another brush colour
// sets it after calling this.
void Solid(TBitmap& b, int w, int h, TColor c) {
  b.SetSize(w, h);
  b.Canvas.Brush.Color = c;
  b.Canvas.FillRect(Rect(0, 0, w, h));
}

TEST(CopyRect, CombinesThroughTheCopyMode) {
  struct Case { TCopyMode mode; TColor dest, source, result; };
  // Colours combine bit by bit within 24 bits: SRCPAINT is dest OR source, SRCAND is dest AND
  // source, MERGEPAINT is dest OR the inverted source. In the last case the inverse of 0xFFFFFE is
  // 0x000001, and OR with 0x100000 gives 0x100001.
  const Case cases[] = {
      {SRCCOPY, 0x123456, 0xABCDEF, 0xABCDEF},
      {SRCPAINT, 0x00FF00, 0x0000FF, 0x00FFFF},
      {SRCPAINT, 0x123456, 0xFFFFFF, 0xFFFFFF},
      {SRCAND, 0x00FFFF, 0xFF00FF, 0x0000FF},
      {SRCAND, 0x123456, 0xFFFFFF, 0x123456},
      {MERGEPAINT, 0x000000, 0xFFFFFF, 0x000000},
      {MERGEPAINT, 0x000000, 0x123456, 0xEDCBA9},
      {MERGEPAINT, 0x100000, 0xFFFFFE, 0x100001},
  };
  for (const Case& c : cases) {
    TBitmap dest, source;
    Solid(dest, 3, 3, c.dest);
    Solid(source, 3, 3, c.source);
    dest.Canvas.CopyMode = c.mode;
    // One source pixel goes to the centre of the 3 by 3 destination. Right and bottom edges are
    // excluded, so (2,1) must keep its colour.
    dest.Canvas.CopyRect(Rect(1, 1, 2, 2), source.Canvas, Rect(0, 0, 1, 1));
    EXPECT_EQ(dest.Canvas.Pixel(1, 1), c.result) << std::hex << c.mode;
    EXPECT_EQ(dest.Canvas.Pixel(0, 0), c.dest);
    EXPECT_EQ(dest.Canvas.Pixel(2, 1), c.dest);
  }
}

TEST(CopyRect, ClipsBothRectanglesToTheirBitmaps) {
  TBitmap source, dest;
  source.SetSize(4, 4);
  // Each colour spells out its own source position, so a pixel found in the destination tells
  // where it was read from.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) source.Canvas.SetPixel(x, y, RGB(uint8_t(10 * x), uint8_t(10 * y), 1));
  Solid(dest, 6, 6, clWhite);
  // Source rectangle reaching out left and above: only its inside lands,
  // at the matching place.
  dest.Canvas.CopyRect(Rect(0, 0, 6, 6), source.Canvas, Rect(-2, -2, 4, 4));
  EXPECT_EQ(dest.Canvas.Pixel(0, 0), clWhite);
  EXPECT_EQ(dest.Canvas.Pixel(1, 5), clWhite);
  // The source rectangle starts at -2, so destination (x, y) reads source (x - 2, y - 2): (2,2)
  // gets (0,0), and (5,3) gets (3,1), which is RGB(30, 10, 1).
  EXPECT_EQ(dest.Canvas.Pixel(2, 2), RGB(0, 0, 1));
  EXPECT_EQ(dest.Canvas.Pixel(5, 3), RGB(30, 10, 1));
  // Destination far outside, source far outside: nothing happens.
  Solid(dest, 6, 6, clWhite);
  const auto before = dest.Pixels().pixels;
  // These rectangles are still 4 pixels wide and high although they touch the limits of int, so
  // only their position puts them outside.
  dest.Canvas.CopyRect(Rect(INT_MIN, INT_MIN, INT_MIN + 4, INT_MIN + 4), source.Canvas, Rect(0, 0, 4, 4));
  dest.Canvas.CopyRect(Rect(0, 0, 4, 4), source.Canvas, Rect(INT_MAX - 4, 100, INT_MAX, 104));
  // An inverted destination, with right and bottom less than left and top, counts as empty.
  dest.Canvas.CopyRect(Rect(4, 4, 2, 2), source.Canvas, Rect(0, 0, 2, 2));
  // Wholly left, right of and below the destination, in every mode.
  for (const TCopyMode mode : {SRCCOPY, SRCPAINT, SRCAND, MERGEPAINT}) {
    dest.Canvas.CopyMode = mode;
    dest.Canvas.CopyRect(Rect(-8, 0, -4, 4), source.Canvas, Rect(0, 0, 4, 4));
    dest.Canvas.CopyRect(Rect(8, 0, 12, 4), source.Canvas, Rect(0, 0, 4, 4));
    dest.Canvas.CopyRect(Rect(0, 8, 4, 12), source.Canvas, Rect(0, 0, 4, 4));
  }
  // The mode stays on the canvas, and the loop ends with MERGEPAINT. Over white that would give
  // white again, and the last check would fail.
  dest.Canvas.CopyMode = SRCCOPY;
  EXPECT_EQ(dest.Pixels().pixels, before);
  // Partly outside on the right and below.
  dest.Canvas.CopyRect(Rect(4, 4, 8, 8), source.Canvas, Rect(0, 0, 4, 4));
  EXPECT_EQ(dest.Canvas.Pixel(5, 5), RGB(10, 10, 1));
}

TEST(CopyRect, HolesKeepTheirPixelsWhereverTheyLie) {
  TBitmap source, dest;
  source.SetSize(5, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) source.Canvas.SetPixel(x, y, RGB(uint8_t(x), uint8_t(y), 7));
  Solid(dest, 5, 6, clWhite);
  // A hole below the block leaves the block whole: source rows 0 to 2 land
  // on rows 1 to 3, row 0 and row 4 stay white.
  const TRect below = Rect(0, 5, 5, 6);
  dest.Canvas.SetClipHoles(std::span<const TRect>(&below, 1));
  dest.Canvas.CopyRect(Rect(0, 1, 5, 4), source.Canvas, Rect(0, 0, 5, 3));
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(dest.Canvas.Pixel(x, 0), clWhite);
    for (int y = 1; y < 4; ++y) EXPECT_EQ(dest.Canvas.Pixel(x, y), RGB(uint8_t(x), uint8_t(y - 1), 7)) << x << "," << y;
    EXPECT_EQ(dest.Canvas.Pixel(x, 4), clWhite);
  }
  // A hole inside the block keeps its pixel; the rest of the block changes.
  const TRect inside = Rect(2, 2, 3, 3);
  dest.Canvas.SetClipHoles(std::span<const TRect>(&inside, 1));
  Solid(source, 5, 4, clRed);
  dest.Canvas.CopyRect(Rect(0, 1, 5, 4), source.Canvas, Rect(0, 0, 5, 3));
  // Pixels under a hole read as CLR_INVALID, so the holes have to go before the kept pixel can be
  // checked.
  dest.Canvas.SetClipHoles({});
  for (int y = 1; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      // The kept pixel dates from the first copy, which moved rows down by one: (2,2) holds source
      // (2,1), hence RGB(2, 1, 7).
      const TColor expected = x == 2 && y == 2 ? RGB(2, 1, 7) : clRed;
      EXPECT_EQ(dest.Canvas.Pixel(x, y), expected) << x << "," << y;
    }
}

TEST(CopyRect, OverlappingCopyWithinOneBitmap) {
  TBitmap b;
  b.SetSize(5, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) b.Canvas.SetPixel(x, y, RGB(uint8_t(x), uint8_t(y), 0));
  // Source and destination overlap, shifted by one pixel down and right. Copying in place from the
  // top left would overwrite (1,1) before it is read for (2,2).
  b.Canvas.CopyRect(Rect(1, 1, 5, 5), b.Canvas, Rect(0, 0, 4, 4));
  for (int y = 1; y < 5; ++y)
    for (int x = 1; x < 5; ++x) EXPECT_EQ(b.Canvas.Pixel(x, y), RGB(uint8_t(x - 1), uint8_t(y - 1), 0));
  // The way back shifts up and left, where the opposite order would do the damage. It restores the
  // original colours in the top left 4 by 4 pixels.
  b.Canvas.CopyRect(Rect(0, 0, 4, 4), b.Canvas, Rect(1, 1, 5, 5));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Canvas.Pixel(x, y), RGB(uint8_t(x), uint8_t(y), 0)) << x << "," << y;
}

TEST(CopyRect, StretchesWithoutSmoothing) {
  TBitmap source, dest;
  source.SetSize(2, 2);
  source.Canvas.SetPixel(0, 0, clRed);
  source.Canvas.SetPixel(1, 0, clLime);
  source.Canvas.SetPixel(0, 1, clBlue);
  source.Canvas.SetPixel(1, 1, clBlack);
  dest.SetSize(4, 4);
  dest.Canvas.CopyRect(Rect(0, 0, 4, 4), source.Canvas, Rect(0, 0, 2, 2));
  const TColor want[4] = {clRed, clLime, clBlue, clBlack};
  // Each source pixel becomes a 2 by 2 block: destination (3,1) takes index 0 * 2 + 1, clLime.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.Canvas.Pixel(x, y), want[(y / 2) * 2 + x / 2]);
}

TEST(BrushCopy, ReplacesExactlyOneColourWithTheBrush) {
  TBitmap source, dest;
  source.SetSize(3, 1);
  source.Canvas.SetPixel(0, 0, clWhite);
  // One step from white in a single channel, so a match with any tolerance would replace it too.
  source.Canvas.SetPixel(1, 0, 0xFEFFFF);
  source.Canvas.SetPixel(2, 0, clTeal);
  Solid(dest, 3, 1, clRed);
  dest.Canvas.Brush.Color = clBlack;
  dest.Canvas.BrushCopy(Rect(0, 0, 3, 1), source, Rect(0, 0, 3, 1), clWhite);
  EXPECT_EQ(dest.Canvas.Pixel(0, 0), clBlack);
  EXPECT_EQ(dest.Canvas.Pixel(1, 0), 0xFEFFFFu);
  EXPECT_EQ(dest.Canvas.Pixel(2, 0), clTeal);
}

// The tile mask: a brush copy turning white to black, then MERGEPAINT of the
// sheet, gives black where the sheet is exactly white and white elsewhere.
TEST(TileMask, BlackExactlyWhereTheSheetIsWhite) {
  TBitmap sheet, mask;
  const TColor colours[] = {clWhite, 0xFEFFFF, 0xFFFFFE, clBlack, clTeal, 0x7F7F7F};
  sheet.SetSize(6, 1);
  for (int x = 0; x < 6; ++x) sheet.Canvas.SetPixel(x, 0, colours[x]);
  mask.SetWidth(6);
  mask.SetHeight(1);
  const TRect r = Rect(0, 0, 6, 1);
  mask.Canvas.Brush.Color = clBlack;
  mask.Canvas.BrushCopy(r, sheet, r, clWhite);
  mask.Canvas.CopyMode = MERGEPAINT;
  // Every pixel but white still holds its sheet colour v here, and v OR its inverse is white:
  // 0xFEFFFF OR 0x010000 gives 0xFFFFFF. White was turned to black, and black OR the inverse of
  // white stays black.
  mask.Canvas.CopyRect(r, sheet.Canvas, r);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(mask.Canvas.Pixel(x, 0), x == 0 ? clBlack : clWhite) << x;
}

}  // namespace
