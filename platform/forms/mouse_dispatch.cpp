#include "platform/forms/mouse_dispatch.h"

#include <climits>
#include <cmath>
#include <optional>

#include "platform/forms/dispatch.h"

namespace {

// What the last press reached; only ever compared.
const TObject* lastPressed = nullptr;

int ToCoordinate(double position) {
  const double whole = std::floor(position);
  if (!(whole > INT_MIN)) return INT_MIN;
  if (!(whole < INT_MAX)) return INT_MAX;
  return static_cast<int>(whole);
}

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
  }
}

TShiftState ToShiftState(const QMouseEvent& event) {
  const Qt::KeyboardModifiers keys = event.modifiers();
  const Qt::MouseButtons buttons = event.buttons();
  TShiftState shift = 0;
  if (keys & Qt::ShiftModifier) shift |= ssShift;
  if (keys & Qt::AltModifier) shift |= ssAlt;
  if (keys & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

}  // namespace

QPoint ToControlPixel(const QPointF& position, const PixelScale& scale) {
  return QPoint(ToCoordinate((position.x() - scale.origin.x()) / scale.zoom),
                ToCoordinate((position.y() - scale.origin.y()) / scale.zoom));
}

void RaiseMouseDown(TObject* sender, const TMouseEvent& handler, const QMouseEvent& event,
                    const PixelScale& scale, bool& leftPressed) {
  const std::optional<TMouseButton> button = ToMouseButton(event.button());
  if (!button) return;
  // Qt turns the second press of a double click into a double-click event,
  // which a widget takes as a press: it is marked, and its release clicks not.
  // Qt also pairs presses on two windows; a double click is two presses on
  // one control or form.
  const bool second = event.type() == QEvent::MouseButtonDblClick && sender == lastPressed;
  lastPressed = sender;
  if (*button == mbLeft) leftPressed = !second;
  const TShiftState shift = ToShiftState(event) | (second ? ssDouble : 0);
  const QPoint at = ToControlPixel(event.position(), scale);
  const int x = at.x();
  const int y = at.y();
  Dispatch(Event{EventKind::MouseDown, sender, *button, shift, x, y}, [&] {
    if (handler) handler(sender, *button, shift, x, y);
  });
}

void RaiseClick(TObject* sender, const TNotifyEvent& handler, const QMouseEvent& event,
                const PixelScale& scale, const QRect& area, bool& leftPressed) {
  if (event.button() != Qt::LeftButton || !leftPressed) return;
  leftPressed = false;
  const QPoint at = ToControlPixel(event.position(), scale);
  const int x = at.x();
  const int y = at.y();
  if (!area.contains(x, y)) return;
  Dispatch(Event{EventKind::Click, sender}, [&] {
    if (handler) handler(sender);
  });
}

void RaiseMouseMove(TObject* sender, const TMouseMoveEvent& handler, const QMouseEvent& event,
                    const PixelScale& scale) {
  const TShiftState shift = ToShiftState(event);
  const QPoint at = ToControlPixel(event.position(), scale);
  const int x = at.x();
  const int y = at.y();
  Dispatch(Event{EventKind::MouseMove, sender, mbLeft, shift, x, y}, [&] {
    if (handler) handler(sender, shift, x, y);
  });
}
