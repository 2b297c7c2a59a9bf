/*
 * Runs a callback on the timeouts of a QTimer, and reports a start as good if the timer is active
 * afterwards.
 */
#include "platform/forms/qt/timer.h"

QtTimer::QtTimer(std::function<void()> tick, bool once) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(once);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(tick));
}

bool QtTimer::Start(int milliseconds) {
  timer_.start(milliseconds);
  return timer_.isActive();
}
