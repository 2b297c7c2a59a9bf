/*
 * Turns fills, texts and pictures into one page call each, with the control's number first and
 * rectangles as left, top, width and height.
 */
#include "platform/forms/web/web_painter.h"


#include "platform/forms/web/imports.h"

namespace {

// The size of a font that leaves the size to the host: the desktop's usual 9 points.
constexpr int kDefaultPixels = 12;

// How the page draws a face's glyphs, as host_paint_text takes it.
int PageGlyphs(const FontFace& font) {
  // Smoothing wins: hintedAdvances counts only for a font that is not smooth.
  if (font.smooth) return 0;
  return font.hintedAdvances ? 2 : 1;
}

int PageAlign(TextPlace place) {
  switch (place) {
    case TextPlace::TopLeft: return 0;
    case TextPlace::TopCenter: return 1;
    case TextPlace::Center: return 2;
  }
  return 0;
}

}  // namespace

// Bold and italic are separate bits, so a font with both gives 3.
int PageFontStyle(const FontFace& font) { return (font.bold ? 1 : 0) | (font.italic ? 2 : 0); }

// Zero or negative sizes also become 12, which is 9 points at 96 dpi.
int PageFontPixels(const FontFace& font) { return font.pixels > 0 ? font.pixels : kDefaultPixels; }

void WebPainter::FillRect(const TRect& r, TColor color) {
  host_paint_fill(control_, color, r.Left, r.Top, r.Width(), r.Height());
}

void WebPainter::DrawText(const TRect& box, const std::string& text, const FontFace& font, TColor color,
                          TextPlace place) {
  host_paint_text(control_, text.c_str(), font.name.c_str(), PageFontPixels(font), PageFontStyle(font), color,
                  box.Left, box.Top, box.Width(), box.Height(), PageAlign(place), PageGlyphs(font));
}

void WebPainter::DrawPicture(const PixelBuffer& picture, TPoint at) {
  // The rectangle has the picture's own size, so nothing stretches: 16 x 8 at (5, 3) ends at (21,
  // 11).
  DrawPicture(picture, Rect(at.X, at.Y, at.X + picture.width, at.Y + picture.height));
}

void WebPainter::DrawPicture(const PixelBuffer& picture, const TRect& into) {
  // An empty picture may have no pixel data to point at, so the page is not called.
  if (picture.width <= 0 || picture.height <= 0) return;
  host_paint_picture(control_, picture.pixels.data(), picture.width, picture.height, into.Left, into.Top, into.Width(),
                     into.Height());
}
