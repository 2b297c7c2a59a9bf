// Mouse buttons, modifier states and the handlers of mouse events.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/forms/object.h"

// The buttons, numbered left 0, right 1, middle 2.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The modifier keys and mouse buttons held during an event, and whether a
// press is the second of a double click, as a bit set.
using TShiftState = uint8_t;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
// The second press of a double click.
constexpr TShiftState ssDouble = 64;

// A button press at (X, Y) in the sender's own pixels.
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// A pointer movement to (X, Y) in the sender's own pixels.
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
