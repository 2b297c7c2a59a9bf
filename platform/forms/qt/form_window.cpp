#include "platform/forms/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include "platform/forms/application.h"
#include "platform/forms/deliver.h"
#include "platform/forms/form.h"
#include "platform/forms/mouse_dispatch.h"
#include "platform/forms/qt/present.h"

FormWindow::FormWindow(TForm& form) : form_(form) {
  setMouseTracking(true);
  // The surface covers the whole client area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

PixelScale FormWindow::Scale() const {
  return PixelScale{form_.zoom_, QPoint(form_.origin_.X, form_.origin_.Y)};
}

bool FormWindow::OnClient(const QPointF& position) const {
  if (!form_.FullScreen()) return true;  // the window is all client
  const TRect client = form_.ClientRectInWindow();
  return position.x() >= client.Left && position.x() < client.Right && position.y() >= client.Top &&
         position.y() < client.Bottom;
}

void FormWindow::paintEvent(QPaintEvent* event) {
  // The surface scaled up pixel by pixel, on black in full screen.
  QPainter painter(this);
  const TRect client = form_.ClientRectInWindow();
  const QRegion margin = event->region() - QRect(client.Left, client.Top, client.Width(), client.Height());
  for (const QRect& r : margin) painter.fillRect(r, Qt::black);
  PresentSurface(painter, form_.surface_, event->region(), Scale());
}

void FormWindow::ShowChanges(const QRegion& region) {
  // Exposes reach the window handle, not the widget.
  if (windowHandle() != watchedHandle_ && windowHandle()) {
    watchedHandle_ = windowHandle();
    watchedHandle_->installEventFilter(this);
  }
  if (!direct_.Present(form_.surface_, region, Scale())) update(region);
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) direct_.QtFlushed();
  return QWidget::event(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedHandle_ && event->type() == QEvent::Expose) direct_.QtFlushed();
  return false;
}

// The full-screen margin lies outside the form's window: what happens there
// reaches the form only while a button pressed on the client is held.
void FormWindow::mousePressEvent(QMouseEvent* event) {
  if (!pressedOnClient_ && !OnClient(event->position())) return;
  pressedOnClient_ = true;
  RaiseMouseDown(&form_, form_.OnMouseDown, *event, Scale(), leftPressed_);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressedOnClient_) return;
  if (event->buttons() == Qt::NoButton) pressedOnClient_ = false;
  RaiseClick(&form_, form_.OnClick, *event, Scale(), QRect(0, 0, form_.ClientWidth(), form_.ClientHeight()),
             leftPressed_);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) pressedOnClient_ = false;
  if (!pressedOnClient_ && !OnClient(event->position())) return;
  RaiseMouseMove(&form_, form_.OnMouseMove, *event, Scale());
}

bool FormWindow::ViewKey(const QKeyEvent& event) {
  if (!Application || focusWidget()) return false;
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  TForm* main = Application->MainForm();
  switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      if (modifiers != Qt::ControlModifier) return false;
      Application->SetZoom(Application->Zoom() + 1);
      return true;
    case Qt::Key_Minus:
      if (modifiers != Qt::ControlModifier) return false;
      Application->SetZoom(Application->Zoom() - 1);
      return true;
    case Qt::Key_0:
      if (modifiers != Qt::ControlModifier) return false;
      Application->SetZoom(1);
      return true;
    case Qt::Key_F11:
      if (modifiers != Qt::NoModifier || !main) return false;
      main->SetFullScreen(!main->FullScreen());
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (modifiers != Qt::AltModifier || !main) return false;
      main->SetFullScreen(!main->FullScreen());
      return true;
    default: return false;
  }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (ViewKey(*event)) return;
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
  DeliverEvent(Event{EventKind::CloseRequest, &form_});
}

void FormWindow::resizeEvent(QResizeEvent*) { form_.SyncClientSize(); }
