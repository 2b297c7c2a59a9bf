#include "platform/forms/qt/present.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/forms/qt/qt_convert.h"

namespace {

// The image the painter draws into, when its pixels are 32-bit RGB like ours.
QImage* TargetImage(QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  return HoldsSurfacePixels(*image) ? image : nullptr;
}

// The painter's map to device pixels as a whole scale and a whole offset.
bool WholeScale(const QPainter& painter, int& scale, QPoint& offset) {
  const QTransform& t = painter.deviceTransform();
  if (t.type() > QTransform::TxScale || t.m11() != t.m22()) return false;
  scale = static_cast<int>(std::lround(t.m11()));
  offset = QPoint(static_cast<int>(std::lround(t.dx())), static_cast<int>(std::lround(t.dy())));
  return scale >= 1 && t.m11() == scale && t.dx() == offset.x() && t.dy() == offset.y() && offset.x() >= 0 &&
         offset.y() >= 0;
}

// Copies the surface's rectangle r into the image, each pixel as a
// scale x scale block at offset + scale * (x, y).
void Replicate(const PixelBuffer& surface, const QRect& r, int scale, QPoint offset, QImage& image) {
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const size_t rowBytes = size_t(r.width()) * scale * sizeof(uint32_t);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const uint32_t* from = surface.Row(y) + r.left();
    uchar* line = bits + (offset.y() + qsizetype(y) * scale) * stride +
                  (offset.x() + qsizetype(r.left()) * scale) * qsizetype(sizeof(uint32_t));
    if (scale == 1) {
      std::memcpy(line, from, rowBytes);
      continue;
    }
    auto* to = reinterpret_cast<uint32_t*>(line);
    for (int x = 0; x < r.width(); ++x) to = std::fill_n(to, scale, from[x]);
    // The block's other rows repeat its first.
    for (int k = 1; k < scale; ++k) std::memcpy(line + k * stride, line, rowBytes);
  }
}

// The surface pixels under a region of the widget.
QRegion SurfaceUnder(const QRegion& region, const PixelBuffer& surface, const PixelScale& place) {
  const int zoom = place.zoom;
  QRegion shown;
  for (const QRect& r : region) {
    const TPoint from = ToControlPixel(r.left(), r.top(), place);
    const TPoint to = ToControlPixel(r.right() + zoom, r.bottom() + zoom, place);
    shown += QRect(QPoint(from.X, from.Y), QPoint(to.X - 1, to.Y - 1));
  }
  return shown & QRect(0, 0, surface.width, surface.height);
}

}  // namespace

bool HoldsSurfacePixels(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return true;
    default: return false;
  }
}

bool ReplicateSurface(QImage& image, int deviceScale, QPoint deviceOffset, const PixelBuffer& surface,
                      const QRegion& region, const PixelScale& place) {
  if (place.origin.X < 0 || place.origin.Y < 0) return false;
  const QPoint origin(place.origin.X, place.origin.Y);
  const QPoint offset = deviceOffset + origin * deviceScale;
  const int scale = deviceScale * place.zoom;
  // Only what lies inside the image; the rest of the window is not ours.
  const QRect inside(0, 0, (image.width() - offset.x()) / scale, (image.height() - offset.y()) / scale);
  for (const QRect& r : SurfaceUnder(region, surface, place) & inside) Replicate(surface, r, scale, offset, image);
  return true;
}

void PresentSurface(QPainter& painter, const PixelBuffer& surface, const QRegion& region, const PixelScale& place) {
  int deviceScale = 0;
  QPoint offset;
  QImage* image = TargetImage(painter);
  if (image && WholeScale(painter, deviceScale, offset) &&
      ReplicateSurface(*image, deviceScale, offset, surface, region, place)) {
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QImage picture = WrapPixels(surface);
  const QPoint origin(place.origin.X, place.origin.Y);
  for (const QRect& r : SurfaceUnder(region, surface, place)) {
    painter.drawImage(QRect(origin + r.topLeft() * place.zoom, r.size() * place.zoom), picture, r);
  }
}
