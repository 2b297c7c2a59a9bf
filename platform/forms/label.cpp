#include "platform/forms/label.h"

#include <QPainter>

#include "platform/forms/font_height.h"
#include "platform/forms/qt/qt_convert.h"

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TLabel::Paint(QPainter& painter) {
  const QRect area(0, 0, Width(), Height());
  if (!transparent_) painter.fillRect(area, ToQColor(Color()));
  const int horizontal = alignment_ == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  painter.setFont(ToQFont(Font));
  painter.setPen(ToQColor(Font.Color()));
  painter.drawText(area, horizontal | Qt::AlignTop | Qt::TextSingleLine, ToQString(Caption()));
}
