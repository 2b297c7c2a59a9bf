#include "platform/forms/panel.h"

#include <QPainter>
#include <algorithm>

#include "platform/forms/font_height.h"
#include "platform/forms/qt/qt_convert.h"
#include "platform/forms/system_colors.h"

namespace {

// Draws a one-pixel 3-D frame along the edge of area, then shrinks area
// to the inside. The bottom and right lines include the corners they meet.
void DrawBevel(QPainter& painter, QRect& area, TBevelCut bevel) {
  if (bevel == bvNone) return;
  const QColor topLeft = ToQColor(bevel == bvLowered ? clBtnShadow : clBtnHighlight);
  const QColor bottomRight = ToQColor(bevel == bvLowered ? clBtnHighlight : clBtnShadow);
  painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), topLeft);
  painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), topLeft);
  painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
  painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
  area.adjust(1, 1, -1, -1);
}

}  // namespace

TPanel::TPanel(TWinControl& parent) : TControl(parent) { SetColor(clBtnFace); }

TPanel::~TPanel() { DestroyControls(); }

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  Invalidate();
  Realign();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
  bevelInner_ = bevel;
  Invalidate();
  Realign();
}

TRect TPanel::AlignRect() const {
  const int inset = (bevelOuter_ != bvNone) + (bevelInner_ != bvNone);
  return Rect(inset, inset, std::max(inset, Width() - inset), std::max(inset, Height() - inset));
}

void TPanel::Paint(QPainter& painter) {
  QRect area(0, 0, Width(), Height());
  DrawBevel(painter, area, bevelOuter_);
  DrawBevel(painter, area, bevelInner_);
  painter.fillRect(area, ToQColor(Color()));
  painter.setFont(ToQFont(Font));
  painter.setPen(ToQColor(Font.Color()));
  painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, ToQString(Caption()));
}
