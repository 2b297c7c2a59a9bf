#include "platform/forms/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/forms/form.h"
#include "platform/forms/mouse_dispatch.h"
#include "platform/forms/present.h"

FormWindow::FormWindow(TForm& form) : form_(form) {
  setMouseTracking(true);
  // The surface covers the whole client area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  // On a high-density screen the surface is scaled up pixel by pixel.
  QPainter painter(this);
  PresentSurface(painter, form_.surface_, event->region());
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

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // A key no control took; a focused default button or a text box takes Enter itself.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->isDefault() && button->window() == this && button->isVisible() &&
          button->isEnabled()) {
        button->click();
        return;
      }
    }
  }
  event->ignore();
}

void FormWindow::FocusFirstControl() {
  // Widgets join the focus chain in the order they are made.
  for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled()) {
      widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides; it hides itself or ends the program.
  event->ignore();
  form_.Close();
}

void FormWindow::resizeEvent(QResizeEvent*) { form_.SyncClientSize(); }
