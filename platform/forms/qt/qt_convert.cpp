#include "platform/forms/qt/qt_convert.h"

#include "platform/forms/font.h"
#include "platform/forms/system_colors.h"

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  // Red sits in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
  return QColor(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
}

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

QImage WrapPixels(const PixelBuffer& pixels) {
  // Rows follow each other without padding, four bytes a pixel. The const pointer makes the image
  // read-only, so a write through QImage copies the pixels first.
  return QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                static_cast<qsizetype>(pixels.width) * 4, QImage::Format_RGB32);
}

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Right and bottom are exclusive here, whereas QRect::right() is inclusive: x 10 and width 5 give
// 15, not 14.
TRect ToTRect(const QRect& r) { return Rect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height()); }

QRegion ToQRegion(const Region& region) {
  QRegion q;
  for (const TRect& r : region.Rects()) q += ToQRect(r);
  return q;
}

QFont ToQFont(const FontFace& face) {
  QFont font(QString::fromStdString(face.name));
  font.setBold(face.bold);
  font.setItalic(face.italic);
  if (face.pixels > 0) font.setPixelSize(face.pixels);
  // Small text in the windows' fonts came from bitmap glyphs: crisp, in one colour.
  if (!face.smooth) font.setStyleStrategy(QFont::NoAntialias);
  // Full hinting sets the glyphs at their hinted advances; the desktop's
  // choice, most often fontconfig's slight hinting, at the design advances.
  if (face.hintedAdvances) font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont ToQFont(const TFont& font, int zoom) { return ToQFont(ResolveFont(font, zoom)); }
