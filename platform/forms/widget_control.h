// A control shown by a Qt widget of its own that covers it whole: the text
// box and the push button. Presses the widget leaves alone stop at the
// control, as for every control.
#pragma once

#include "platform/forms/control.h"

// The base of controls that a ready-made Qt widget draws.
class TWidgetControl : public TControl {
 public:
  // The ready-made widget that shows the control (for the layer itself and
  // its tests).
  QWidget* Face() const { return hosted_; }

 protected:
  // An empty control; the derived one hands its widget to Host at once.
  explicit TWidgetControl(TWinControl& parent) : TControl(parent) {}

  // Takes `hosted`, made on Widget(), as the control's face, over its whole size.
  void Host(QWidget* hosted);
  // The widget draws everything.
  void Paint(QPainter&) override {}
  void Resized() override;

 private:
  QWidget* hosted_ = nullptr;
};
