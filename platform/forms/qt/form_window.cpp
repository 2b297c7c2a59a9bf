#include "platform/forms/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/forms/qt/mouse_input.h"
#include "platform/forms/qt/present.h"
#include "platform/forms/qt/qt_convert.h"
#include "platform/forms/qt/x11_desktop.h"

namespace {

// A dialog frame: a caption with a close box and nothing else.
constexpr Qt::WindowFlags kDialogFrame = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

WindowKey ToWindowKey(const QKeyEvent& event, bool controlFocused) {
  WindowKey key;
  key.controlFocused = controlFocused;
  switch (event.key()) {
    case Qt::Key_Plus: key.key = WindowKey::Plus; break;
    case Qt::Key_Equal: key.key = WindowKey::Equal; break;
    case Qt::Key_Minus: key.key = WindowKey::Minus; break;
    case Qt::Key_0: key.key = WindowKey::Zero; break;
    case Qt::Key_F11: key.key = WindowKey::F11; break;
    case Qt::Key_Return: key.key = WindowKey::Return; break;
    case Qt::Key_Enter: key.key = WindowKey::Enter; break;
    default: break;
  }
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  key.ctrl = modifiers.testFlag(Qt::ControlModifier);
  key.alt = modifiers.testFlag(Qt::AltModifier);
  key.otherModifier = (modifiers & ~(Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier;
  return key;
}

}  // namespace

FormWindow::FormWindow(WindowInput& form) : form_(form) {
  setMouseTracking(true);
  // The surface covers the whole client area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void FormWindow::SetCaption(const std::string& caption) { setWindowTitle(ToQString(caption)); }

void FormWindow::SetFrame(bool mainWindow, bool fixedFrame) {
  Qt::WindowFlags flags = mainWindow ? Qt::Window : Qt::Dialog;
  if (fixedFrame) flags |= kDialogFrame;
  if (flags == windowFlags()) return;
  // Changing the flags hides the window.
  const bool shown = isVisible();
  setWindowFlags(flags);
  if (shown) show();
}

TRect FormWindow::Geometry() const { return ToTRect(geometry()); }

void FormWindow::SetSize(int width, int height, bool fixed) {
  if (fixed) {
    setFixedSize(width, height);
  } else {
    resize(width, height);
  }
}

void FormWindow::FreeSize() {
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

TPoint FormWindow::Position() {
  winId();  // makes the window handle
  return Point(windowHandle()->x(), windowHandle()->y());
}

void FormWindow::SetPosition(TPoint place) {
  winId();
  windowHandle()->setPosition(place.X, place.Y);
}

std::optional<TRect> FormWindow::ScreenArea() {
  winId();
  const QScreen* screen = windowHandle()->screen();
  if (!screen) return std::nullopt;
  return ToTRect(screen->geometry());
}

std::optional<TRect> FormWindow::WorkArea() {
  winId();
  const QScreen* screen = windowHandle()->screen();
  if (!screen) return std::nullopt;
  return ToTRect(screen->availableGeometry());
}

FrameExtents FormWindow::Frame() const {
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  return FrameExtents{client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                      frame.bottom() - client.bottom()};
}

void FormWindow::SetFullScreen(bool fullScreen) {
  winId();
  fullScreen_ = fullScreen;
  if (!WindowManagerRuns()) {
    // Nothing would grant the state: the form sizes the window back itself.
    if (fullScreen) {
      if (const QScreen* screen = windowHandle()->screen()) setGeometry(screen->geometry());
    }
    return;
  }
  setWindowState(fullScreen ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}

void FormWindow::changeEvent(QEvent* event) {
  // Fast changes cross on their way through the window manager; the last
  // one asked is the one that holds.
  if (event->type() == QEvent::WindowStateChange && isFullScreen() != fullScreen_ && WindowManagerRuns()) {
    setWindowState(fullScreen_ ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
  }
  QWidget::changeEvent(event);
}

void FormWindow::SetCrossCursor(bool cross) {
  if (cross) {
    setCursor(Qt::CrossCursor);
  } else {
    unsetCursor();
  }
}

void FormWindow::Raise() {
  raise();
  activateWindow();
}

void FormWindow::SetModal(bool modal) { setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal); }

void FormWindow::SetTransientParent(const WindowPeer& owner) {
  winId();
  windowHandle()->setTransientParent(dynamic_cast<const QWidget&>(owner).windowHandle());
}

void FormWindow::paintEvent(QPaintEvent* event) {
  // The surface scaled up pixel by pixel, on black in full screen.
  QPainter painter(this);
  const PixelBuffer& surface = form_.Surface();
  const PixelScale place = form_.Place();
  const QRect client(place.origin.X, place.origin.Y, surface.width * place.zoom, surface.height * place.zoom);
  const QRegion margin = event->region() - client;
  for (const QRect& r : margin) painter.fillRect(r, Qt::black);
  PresentSurface(painter, surface, event->region(), place);
}

void FormWindow::ShowChanges(const Region& changed) {
  // Exposes reach the window handle, not the widget.
  if (windowHandle() != watchedHandle_ && windowHandle()) {
    watchedHandle_ = windowHandle();
    watchedHandle_->installEventFilter(this);
  }
  const QRegion region = ToQRegion(changed);
  if (!direct_.Present(form_.Surface(), region, form_.Place())) update(region);
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) direct_.QtFlushed();
  return QWidget::event(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedHandle_ && event->type() == QEvent::Expose) direct_.QtFlushed();
  return false;
}

// Qt hands the second press of a double click to mousePressEvent too.
void FormWindow::mousePressEvent(QMouseEvent* event) { form_.Mouse(ToMouseInput(*event)); }

void FormWindow::mouseReleaseEvent(QMouseEvent* event) { form_.Mouse(ToMouseInput(*event)); }

void FormWindow::mouseMoveEvent(QMouseEvent* event) { form_.Mouse(ToMouseInput(*event)); }

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // A key no control took; a focused default button or a text box takes Enter itself.
  if (!form_.Key(ToWindowKey(*event, focusWidget() != nullptr))) event->ignore();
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
  form_.CloseRequested();
}

void FormWindow::resizeEvent(QResizeEvent*) { form_.Resized(); }

void FormWindow::moveEvent(QMoveEvent*) { form_.Moved(); }
