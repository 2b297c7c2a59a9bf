/*
 * Draws fills, text and pictures by converting the arguments and passing them to the borrowed
 * QPainter. Each call sets the font, pen or render hint it depends on, so the order of calls
 * affects only what covers what.
 */
#include "platform/forms/qt/qt_painter.h"

#include "platform/forms/qt/qt_convert.h"

namespace {

int ToQtAlignment(TextPlace place) {
  switch (place) {
    case TextPlace::TopLeft: return Qt::AlignLeft | Qt::AlignTop;
    case TextPlace::TopCenter: return Qt::AlignHCenter | Qt::AlignTop;
    case TextPlace::Center: return Qt::AlignCenter;
  }
  // Reached only by a value outside the enumerators above, which is then placed at the top left.
  return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

void QtPainter::FillRect(const TRect& r, TColor color) { painter_.fillRect(ToQRect(r), ToQColor(color)); }

void QtPainter::DrawText(const TRect& box, const std::string& text, const FontFace& font, TColor color,
                         TextPlace place) {
  painter_.setFont(ToQFont(font));
  painter_.setPen(ToQColor(color));
  // With TextSingleLine, line breaks in the text are drawn as spaces.
  painter_.drawText(ToQRect(box), ToQtAlignment(place) | Qt::TextSingleLine, ToQString(text));
}

void QtPainter::DrawPicture(const PixelBuffer& picture, TPoint at) {
  // Matters when the painter itself is scaled: the pixels then stay hard-edged.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.drawImage(QPoint(at.X, at.Y), WrapPixels(picture));
}

// Stretches the picture to fill the rectangle: 2 x 2 pixels into 4 x 4 make each one a 2 x 2
// block.
void QtPainter::DrawPicture(const PixelBuffer& picture, const TRect& into) {
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.drawImage(ToQRect(into), WrapPixels(picture));
}
