// The Qt widget of every control: paints through the control and keeps its
// mouse events from reaching the parent.
#pragma once

#include <QWidget>

#include "platform/forms/host/control_peer.h"

class ControlWidget final : public QWidget, public ControlPeer {
 public:
  ControlWidget(ControlInput& control, QWidget* parent);

  void SetGeometry(const TRect& bounds) override;
  void SetVisible(bool visible) override { setVisible(visible); }
  void Repaint() override { update(); }
  void SetHint(const std::string& hint) override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  ControlInput& control_;
};
