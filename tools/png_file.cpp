#include "tools/png_file.h"

#include "platform/rtl/exception.h"

namespace art {

QImage ImageOf(const PixelBuffer& pixels) {
  return QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                pixels.width * 4, QImage::Format_RGB32)
      .copy();
}

void SavePng(const QImage& image, const std::filesystem::path& file, int scale) {
  const QImage scaled = scale == 1 ? image : image.scaled(image.width() * scale, image.height() * scale);
  if (!scaled.save(QString::fromStdString(file.string()), "PNG")) throw EFCreateError("cannot write " + file.string());
}

}  // namespace art
