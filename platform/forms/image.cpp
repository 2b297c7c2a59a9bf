#include "platform/forms/image.h"

#include <QPainter>

#include "platform/forms/qt/qt_convert.h"

TImage::TImage(TWinControl& parent) : TControl(parent) {
  Picture.Canvas.OnChange = [this] { Invalidate(); };
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void TImage::Paint(QPainter& painter) {
  const QImage picture = WrapPixels(Picture.Pixels());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (stretch_) {
    painter.drawImage(QRect(0, 0, Width(), Height()), picture);
  } else {
    painter.drawImage(QPoint(0, 0), picture);
  }
}
