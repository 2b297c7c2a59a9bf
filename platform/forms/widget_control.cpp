#include "platform/forms/widget_control.h"

#include <QWidget>

void TWidgetControl::Host(QWidget* hosted) {
  hosted_ = hosted;
  Resized();
  hosted_->show();
}

void TWidgetControl::Resized() {
  if (hosted_) hosted_->setGeometry(0, 0, Width() * Zoom(), Height() * Zoom());
}
