// What a host hands up from the window system, in neutral terms: mouse
// input with a position in the receiving window's or control's own screen
// pixels, and the keys a form or a text box is given. The forms turn these
// into the library's events by their own rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/mouse.h"

// What the mouse did.
enum class MouseAction {
  Press,        // a button went down
  DoublePress,  // a button went down as the second press of a double click
  Release,      // a button came up
  Move,         // the pointer moved, with or without a button held
};

// One piece of mouse input.
struct MouseInput {
  MouseAction action = MouseAction::Move;
  // The button that went down or up: none for a move, or for a button
  // that has no number here.
  std::optional<TMouseButton> button;
  // The modifier keys and the numbered buttons held after the event.
  TShiftState held = 0;
  // Whether any button at all is held after the event, numbered or not.
  bool anyButtonHeld = false;
  // The position, in screen pixels of the receiver, fractions kept.
  double x = 0;
  double y = 0;
};

// A key pressed in a window that no control took, reduced to the keys the
// forms know.
struct WindowKey {
  enum Key { Other, Plus, Equal, Minus, Zero, F11, Return, Enter };
  Key key = Other;
  // Whether a control has the keyboard focus (it had the key first).
  bool controlFocused = false;
  // The modifiers held, Shift and the keypad's aside.
  bool ctrl = false;
  bool alt = false;
  bool otherModifier = false;
};

// A key typed into a text box, as recordings keep it: the key's code and
// modifiers in the desktop host's numbering, and the text it types.
struct TypedKey {
  int32_t code = 0;
  uint32_t modifiers = 0;
  std::string text;
};
