// What an event is, as the layer hands it to a handler: its kind, the
// object it reaches and what it carries. A recording stores these and a
// replay delivers them again.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/forms/mouse.h"

class TObject;

enum class EventKind : uint8_t {
  // Raised by the program itself, inside another event or at start-up.
  Create = 1,    // OnCreate of a form
  Activate = 2,  // OnActivate of a form
  Close = 3,     // OnClose of a form
  // From the world outside: the window system and the timers.
  Timer = 4,         // a tick
  MouseMove = 5,     // OnMouseMove at (x, y)
  MouseDown = 6,     // OnMouseDown of button at (x, y)
  Click = 7,         // OnClick; a push button's press
  CloseRequest = 8,  // the window's close box
  Key = 9,           // a key press that reaches a text box
  // Where a modal showing begins and ends: a form's, or (no sender) the
  // error report's.
  DialogOpened = 10,
  DialogClosed = 11,  // with the modal result in value
};

// Whether the event comes from outside the program (a replay delivers it)
// rather than from the program's own code (a replay sees it come again).
constexpr bool FromOutside(EventKind kind) {
  return kind >= EventKind::Timer && kind <= EventKind::Key;
}

struct Event {
  EventKind kind;
  TObject* sender = nullptr;
  TMouseButton button = mbLeft;
  TShiftState shift = 0;
  int32_t x = 0;
  int32_t y = 0;
  // A key: its code and the modifiers held as it went down, as the desktop
  // host numbers them, and the text it types; a closed dialog: its modal
  // result.
  int32_t value = 0;
  uint32_t modifiers = 0;
  std::string_view text = {};
};
