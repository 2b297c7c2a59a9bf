// A child control as a host shows it: one per control, owned by the
// control, made on the peer of the form or panel the control sits on. The
// host paints it by calling back into the control with a painter that
// draws in the control's own pixels, each one Zoom() screen pixels wide,
// and hands it the mouse input over it, which never goes on to the parent.
#pragma once

#include <string>

#include "platform/forms/host/input.h"
#include "platform/forms/host/parent_peer.h"
#include "platform/graphics/geometry.h"

class Painter;

// What a control's peer hands its control.
class ControlInput {
 public:
  // Draws the control over what lies beneath it.
  virtual void Paint(Painter& painter) = 0;
  // How many screen pixels wide one of the control's pixels is.
  virtual int Zoom() const = 0;
  // Mouse input over the control.
  virtual void Mouse(const MouseInput& input) = 0;

 protected:
  ~ControlInput() = default;
};

// What a control tells its peer.
class ControlPeer : public ParentPeer {
 public:
  // The place and size in the parent's screen pixels.
  virtual void SetGeometry(const TRect& bounds) = 0;
  virtual void SetVisible(bool visible) = 0;
  // Paints the control again, at the host's next turn.
  virtual void Repaint() = 0;
  // The hint shown on hover; none if empty.
  virtual void SetHint(const std::string& hint) = 0;
};
