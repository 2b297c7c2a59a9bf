// Qt's mouse events turned into the library's mouse events (the layer's own
// code). Positions are whole pixels of the receiving widget; far positions
// of a captured drag pass as they are, kept within the range of int.
#pragma once

#include <QMouseEvent>
#include <QRect>

#include "platform/forms/mouse.h"
#include "platform/forms/object.h"

// Raises OnMouseDown for a press of a known button; a left press sets
// leftPressed, which the release then reads.
void RaiseMouseDown(TObject* sender, const TMouseEvent& handler, const QMouseEvent& event,
                    bool& leftPressed);

// Raises OnClick when the left button, pressed here, is released inside area.
void RaiseClick(TObject* sender, const TNotifyEvent& handler, const QMouseEvent& event,
                const QRect& area, bool& leftPressed);

// Raises OnMouseMove.
void RaiseMouseMove(TObject* sender, const TMouseMoveEvent& handler, const QMouseEvent& event);
