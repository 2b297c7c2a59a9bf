/*
 * Keeps a repeating host timer in step with the interval and the enabled state. Each real change
 * goes through Arm, which stops the timer before it decides whether to start it; timeouts come
 * back through Tick and reach OnTimer inside Dispatch.
 */
#include "platform/forms/timer.h"

#include <algorithm>
#include <climits>

#include "platform/forms/dispatch.h"
#include "platform/forms/host/host.h"
#include "platform/forms/host/timer_peer.h"
#include "platform/rtl/exception.h"

// Arm runs in the body because interval_ and enabled_ are declared after timer_ and get their
// defaults later.
TTimer::TTimer() : timer_(TheHost().MakeTimer([this] { Tick(); }, false)) { Arm(); }

TTimer::~TTimer() = default;

void TTimer::SetInterval(uint32_t interval) {
  if (interval == interval_) return;
  interval_ = interval;
  Arm();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Arm();
}

void TTimer::Arm() {
  timer_->Stop();
  if (!enabled_ || interval_ == 0) return;
  // Longer intervals are cut to the longest the system keeps.
  if (!timer_->Start(static_cast<int>(std::min<uint32_t>(interval_, INT_MAX)))) throw Exception(kNoTimerMessage);
}

void TTimer::Tick() {
  if (ticking_) return;
  ticking_ = true;
  Dispatch(Event{EventKind::Timer, this}, [this] {
    if (OnTimer) OnTimer(this);
  });
  ticking_ = false;
}
