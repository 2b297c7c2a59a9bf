// A timer of the page's: the page drops a tick that would come sooner than
// half an interval after the last, so a tab coming back brings no burst.
#pragma once

#include <functional>

#include "platform/forms/host/timer_peer.h"

class WebTimer final : public TimerPeer {
 public:
  WebTimer(std::function<void()> tick, bool once) : tick_(std::move(tick)), once_(once) {}
  ~WebTimer() override { Stop(); }

  bool Start(int milliseconds) override;
  void Stop() override;
  // The page's timer went off.
  void Fired();

 private:
  std::function<void()> tick_;
  bool once_;
  int id_ = 0;  // the page's timer while it runs
};
