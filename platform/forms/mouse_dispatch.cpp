#include "platform/forms/mouse_dispatch.h"

#include "platform/forms/dispatch.h"

namespace {

// What the last press reached; only ever compared.
const TObject* lastPressed = nullptr;

}  // namespace

void RaiseMouseDown(TObject* sender, const TMouseEvent& handler, const MouseInput& input,
                    const PixelScale& scale, bool& leftPressed) {
  if (!input.button) return;
  const TMouseButton button = *input.button;
  // The second press of a double click is marked, and its release clicks
  // not. A host may pair presses on two windows; a double click is two
  // presses on one control or form.
  const bool second = input.action == MouseAction::DoublePress && sender == lastPressed;
  lastPressed = sender;
  if (button == mbLeft) leftPressed = !second;
  const TShiftState shift = input.held | (second ? ssDouble : 0);
  const TPoint at = ToControlPixel(input.x, input.y, scale);
  Dispatch(Event{EventKind::MouseDown, sender, button, shift, at.X, at.Y}, [&] {
    if (handler) handler(sender, button, shift, at.X, at.Y);
  });
}

void RaiseClick(TObject* sender, const TNotifyEvent& handler, const MouseInput& input,
                const PixelScale& scale, const TRect& area, bool& leftPressed) {
  if (input.button != mbLeft || !leftPressed) return;
  leftPressed = false;
  const TPoint at = ToControlPixel(input.x, input.y, scale);
  if (!area.Contains(at.X, at.Y)) return;
  Dispatch(Event{EventKind::Click, sender}, [&] {
    if (handler) handler(sender);
  });
}

void RaiseMouseMove(TObject* sender, const TMouseMoveEvent& handler, const MouseInput& input,
                    const PixelScale& scale) {
  const TShiftState shift = input.held;
  const TPoint at = ToControlPixel(input.x, input.y, scale);
  Dispatch(Event{EventKind::MouseMove, sender, mbLeft, shift, at.X, at.Y}, [&] {
    if (handler) handler(sender, shift, at.X, at.Y);
  });
}
