#include "platform/forms/qt/qt_convert.h"

#include "platform/forms/system_colors.h"

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
}

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

QImage WrapPixels(const PixelBuffer& pixels) {
  return QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                static_cast<qsizetype>(pixels.width) * 4, QImage::Format_RGB32);
}
