// A timer of the host's on a precise QTimer.
#pragma once

#include <QTimer>
#include <functional>

#include "platform/forms/host/timer_peer.h"

class QtTimer final : public TimerPeer {
 public:
  QtTimer(std::function<void()> tick, bool once);

  bool Start(int milliseconds) override;
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};
