/*
 * Translates one QMouseEvent into a MouseInput: what happened, which button changed, what is held
 * and where the pointer is. The helpers each read one aspect of the event and keep nothing between
 * calls.
 */
#include "platform/forms/qt/mouse_input.h"

namespace {

MouseAction ToAction(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress: return MouseAction::Press;
    // Qt turns the second press of a double click into a double-click event.
    case QEvent::MouseButtonDblClick: return MouseAction::DoublePress;
    case QEvent::MouseButtonRelease: return MouseAction::Release;
    default: return MouseAction::Move;
  }
}

// Empty for a move, where Qt reports no button, and for extra buttons such as back and forward.
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
  }
}

// Combines keys and buttons into one set of flags. Pressing the left button with Shift down gives
// ssShift | ssLeft; releasing it gives ssShift alone, since Qt's buttons() no longer includes the
// released button.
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

MouseInput ToMouseInput(const QMouseEvent& event) {
  // anyButtonHeld also counts buttons that have no flag in held: with only the back button down,
  // held has no button flag but anyButtonHeld is true.
  return MouseInput{.action = ToAction(event.type()),
                    .button = ToMouseButton(event.button()),
                    .held = ToShiftState(event),
                    .anyButtonHeld = event.buttons() != Qt::NoButton,
                    .x = event.position().x(),
                    .y = event.position().y()};
}
