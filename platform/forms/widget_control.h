// A control shown by a ready-made face of the host's that covers it whole:
// the text box and the push button. Presses the face leaves alone stop at
// the control, as for every control.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/host/face_peer.h"

// The base of controls that a ready-made face draws.
class TWidgetControl : public TControl {
 public:
  // The face that shows the control (for the layer, its host and tests).
  FacePeer& Hosted() const { return *face_; }

 protected:
  // An empty control; the derived one hands its face to TakeFace at once.
  explicit TWidgetControl(TWinControl& parent) : TControl(parent) {}

  // Takes `face`, made on Peer() and owned by the derived control, as the
  // control's face, over its whole size.
  void TakeFace(FacePeer& face);
  // The face draws everything.
  void Paint(Painter&) override {}
  void Resized() override;

 private:
  FacePeer* face_ = nullptr;
};
