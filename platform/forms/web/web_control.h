// A child control on the page: a box the page stacks on its window or
// control, painted with the page's painter, which keeps the strokes of the
// last painting.
#pragma once

#include "platform/forms/host/control_peer.h"

class WebControl final : public ControlPeer {
 public:
  WebControl(ControlInput& control, int parent);
  ~WebControl() override;

  int Id() const { return id_; }
  ControlInput& Control() const { return control_; }
  // Paints the control afresh.
  void Paint();

  void SetGeometry(const TRect& bounds) override;
  void SetVisible(bool visible) override;
  void Repaint() override;
  void SetHint(const std::string& hint) override;

 private:
  ControlInput& control_;
  int id_;
};
