#include "tests/web/raster_picture.h"

#include <array>

namespace {

// Bands of colour under everything, so that each copy mode gives its own
// result.
void PaintBands(TCanvas& c) {
  for (int32_t i = 0; i < 16; ++i) {
    c.Brush.Color = RGB(uint8_t(17 * i), uint8_t(255 - 13 * i), uint8_t(i % 2 ? 0x5A : 0xA5));
    c.FillRect(Rect(0, 32 * i, kRasterPictureWidth, 32 * i + 32));
  }
}

// The sheet once in each quarter, through the four copy modes; the last
// also stretched small.
void CopyTheSheet(TCanvas& c, const TBitmap& sheet) {
  const TRect all = Rect(0, 0, sheet.Width(), sheet.Height());
  const std::array<TCopyMode, 4> modes = {SRCCOPY, SRCPAINT, SRCAND, MERGEPAINT};
  for (size_t i = 0; i < modes.size(); ++i) {
    const int32_t x = int32_t(i % 2) * 256, y = int32_t(i / 2) * 256;
    c.CopyMode = modes[i];
    c.CopyRect(Rect(x, y, x + 256, y + 256), sheet.Canvas, all);
  }
  c.CopyMode = SRCCOPY;
  c.CopyRect(Rect(200, 200, 312, 281), sheet.Canvas, all);
}

// The sheet's lower half with its white made the brush colour, off the
// edge on the right.
void BrushCopyTheSheet(TCanvas& c, const TBitmap& sheet) {
  c.Brush.Color = RGB(0x30, 0x60, 0x90);
  c.BrushCopy(Rect(400, 300, 656, 428), sheet, Rect(0, 128, 256, 256), clWhite);
}

// A fan of XOR lines of widths 1 and 5 across everything, some crossing
// each other and leaving the picture.
void DrawXorLines(TCanvas& c) {
  c.Pen.Mode = pmXor;
  for (int32_t i = 0; i < 24; ++i) {
    c.Pen.Width = i % 3 == 0 ? 5 : 1;
    c.Pen.Color = RGB(uint8_t(40 + 9 * i), uint8_t(200 - 7 * i), uint8_t(11 * i));
    c.MoveTo(256, 520);
    c.LineTo(-30 + 25 * i, -10);
  }
  c.Pen.Mode = pmCopy;
  c.Pen.Width = 1;
}

// A filled star outlined by the pen, once plainly and once by XOR over it,
// and an ellipse.
void DrawShapes(TCanvas& c) {
  const std::array<TPoint, 10> star = {Point(120, 300), Point(140, 360), Point(200, 360), Point(150, 395),
                                       Point(170, 455), Point(120, 420), Point(70, 455), Point(90, 395),
                                       Point(40, 360), Point(100, 360)};
  c.Brush.Color = RGB(0xE0, 0x40, 0x20);
  c.Pen.Color = clNavy;
  c.Polygon(star);
  c.Pen.Mode = pmXor;
  c.Pen.Width = 3;
  c.Pen.Color = RGB(0x55, 0xAA, 0xFF);
  c.Brush.Color = RGB(0x0F, 0xF0, 0x3C);
  std::array<TPoint, 10> shifted = star;
  for (TPoint& p : shifted) p.X += 40;
  c.Polygon(shifted);
  c.Ellipse(300, 60, 420, 140);
  c.Pen.Mode = pmCopy;
  c.Pen.Width = 1;
}

}  // namespace

void DrawRasterPicture(const TBitmap& sheet, TBitmap& picture) {
  picture.SetSize(kRasterPictureWidth, kRasterPictureHeight);
  TCanvas& c = picture.Canvas;
  PaintBands(c);
  CopyTheSheet(c, sheet);
  BrushCopyTheSheet(c, sheet);
  DrawXorLines(c);
  DrawShapes(c);
}

std::vector<uint8_t> RgbaBytes(const PixelBuffer& pixels) {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels.pixels.size() * 4);
  for (const uint32_t p : pixels.pixels) {
    bytes.insert(bytes.end(), {RedOf(p), GreenOf(p), BlueOf(p), uint8_t(p >> 24)});
  }
  return bytes;
}
