// Mouse input from a host turned into the library's mouse events, at the
// dispatch point.
#pragma once

#include "platform/forms/host/input.h"
#include "platform/forms/mouse.h"
#include "platform/forms/object.h"
#include "platform/forms/pixel_scale.h"

// Raises OnMouseDown for a press of a known button, marked ssDouble for the
// second press of a double click when the first press reached the same
// sender. A plain left press sets leftPressed, which the release then
// reads; the second press of a double click clears it.
void RaiseMouseDown(TObject* sender, const TMouseEvent& handler, const MouseInput& input,
                    const PixelScale& scale, bool& leftPressed);

// Raises OnClick when the left button, pressed here, is released inside area
// (in the control's pixels).
void RaiseClick(TObject* sender, const TNotifyEvent& handler, const MouseInput& input,
                const PixelScale& scale, const TRect& area, bool& leftPressed);

// Raises OnMouseMove.
void RaiseMouseMove(TObject* sender, const TMouseMoveEvent& handler, const MouseInput& input,
                    const PixelScale& scale);
