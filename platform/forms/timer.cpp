#include "platform/forms/timer.h"

#include <QTimer>
#include <algorithm>
#include <climits>

#include "platform/forms/dispatch.h"
#include "platform/rtl/exception.h"

TTimer::TTimer() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Tick(); });
  Arm();
}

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
  timer_->stop();
  if (!enabled_ || interval_ == 0) return;
  // Longer intervals are cut to the longest the system keeps.
  timer_->start(static_cast<int>(std::min<uint32_t>(interval_, INT_MAX)));
  if (!timer_->isActive()) throw Exception(kNoTimerMessage);
}

void TTimer::Tick() {
  if (ticking_) return;
  ticking_ = true;
  Dispatch(Event{EventKind::Timer, this}, [this] {
    if (OnTimer) OnTimer(this);
  });
  ticking_ = false;
}
