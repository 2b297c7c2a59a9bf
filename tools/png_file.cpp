/*
 * Converts pixel buffers to Qt images, keys one colour out to transparency and writes PNG files.
 */
#include "tools/png_file.h"

#include "platform/rtl/exception.h"

namespace art {

QImage ImageOf(const PixelBuffer& pixels) {
  // This QImage only borrows the buffer; the copy lets the result outlive it.
  return QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                pixels.width * 4, QImage::Format_RGB32)
      .copy();
}

QImage WithTransparent(const QImage& image, TColor key) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  // TColor holds red in its low byte. qRgb sets full alpha, hence the OR in the comparison below.
  const QRgb keyRgb = qRgb(key & 0xFF, key >> 8 & 0xFF, key >> 16 & 0xFF);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      if ((row[x] | 0xFF000000u) == keyRgb) row[x] = 0;
    }
  }
  return out;
}

void SavePng(const QImage& image, const std::filesystem::path& file, int scale) {
  const QImage scaled = scale == 1 ? image : image.scaled(image.width() * scale, image.height() * scale);
  // A failed save raises an exception.
  if (!scaled.save(QString::fromStdString(file.string()), "PNG")) throw EFCreateError("cannot write " + file.string());
}

}  // namespace art
