// Qt's mouse events turned into the library's mouse events (the layer's own
// code). Positions are whole pixels of the receiving control: the widget's
// position less the control's origin, divided by the zoom, rounded down; far
// positions of a captured drag pass as they are, kept within the range of int.
#pragma once

#include <QMouseEvent>
#include <QRect>

#include "platform/forms/mouse.h"
#include "platform/forms/object.h"

// Where a control's pixels lie in its widget: pixel (0, 0) at origin, each
// zoom widget pixels wide.
struct PixelScale {
  int zoom = 1;
  QPoint origin;
};

// The control's pixel under a widget position.
QPoint ToControlPixel(const QPointF& position, const PixelScale& scale);

// Raises OnMouseDown for a press of a known button, marked ssDouble for the
// second press of a double click (Qt's double-click event) when the first
// press reached the same sender. A plain left
// press sets leftPressed, which the release then reads; the second press of
// a double click clears it.
void RaiseMouseDown(TObject* sender, const TMouseEvent& handler, const QMouseEvent& event,
                    const PixelScale& scale, bool& leftPressed);

// Raises OnClick when the left button, pressed here, is released inside area
// (in the control's pixels).
void RaiseClick(TObject* sender, const TNotifyEvent& handler, const QMouseEvent& event,
                const PixelScale& scale, const QRect& area, bool& leftPressed);

// Raises OnMouseMove.
void RaiseMouseMove(TObject* sender, const TMouseMoveEvent& handler, const QMouseEvent& event,
                    const PixelScale& scale);
