/*
 * Setters and canvas drawing only invalidate; Paint reads the picture afresh each time.
 */
#include "platform/forms/image.h"

#include "platform/forms/host/painter.h"

TImage::TImage(TWinControl& parent) : TControl(parent) {
  Picture.Canvas.OnChange = [this] { Invalidate(); };
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void TImage::Paint(Painter& painter) {
  if (stretch_) {
    painter.DrawPicture(Picture.Pixels(), Rect(0, 0, Width(), Height()));
  } else {
    // Unstretched, a picture 20 pixels wide in a 50-pixel control leaves the other 30 unpainted.
    painter.DrawPicture(Picture.Pixels(), Point(0, 0));
  }
}
