#include "platform/forms/qt/control_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/qt/mouse_input.h"
#include "platform/forms/qt/qt_convert.h"
#include "platform/forms/qt/qt_painter.h"

ControlWidget::ControlWidget(ControlInput& control, QWidget* parent) : QWidget(parent), control_(control) {
  setAttribute(Qt::WA_NoMousePropagation);
}

void ControlWidget::SetGeometry(const TRect& bounds) { setGeometry(ToQRect(bounds)); }

void ControlWidget::SetHint(const std::string& hint) { setToolTip(ToQString(hint)); }

void ControlWidget::paintEvent(QPaintEvent*) {
  // Controls draw in their own pixels; text renders at the zoomed size.
  QPainter painter(this);
  painter.scale(control_.Zoom(), control_.Zoom());
  QtPainter drawing(painter);
  control_.Paint(drawing);
}

// Qt hands the second press of a double click to mousePressEvent too.
void ControlWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  control_.Mouse(ToMouseInput(*event));
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  control_.Mouse(ToMouseInput(*event));
}

void ControlWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  control_.Mouse(ToMouseInput(*event));
}
