#include "platform/forms/form_window.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/forms/form.h"
#include "platform/forms/mouse_dispatch.h"
#include "platform/forms/qt_convert.h"

FormWindow::FormWindow(TForm& form) : form_(form) {
  setMouseTracking(true);
  // The surface covers the whole client area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  // On a high-density screen the surface is scaled up pixel by pixel.
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(event->rect(), WrapPixels(form_.surface_), event->rect());
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  RaiseMouseDown(&form_, form_.OnMouseDown, *event, leftPressed_);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  RaiseClick(&form_, form_.OnClick, *event, rect(), leftPressed_);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  RaiseMouseMove(&form_, form_.OnMouseMove, *event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides; it hides itself or ends the program.
  event->ignore();
  form_.Close();
}

void FormWindow::resizeEvent(QResizeEvent*) { form_.SyncClientSize(); }
