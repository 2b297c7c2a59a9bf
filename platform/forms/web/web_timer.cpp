/*
 * Runs at most one page timer per object, listed in ThePage().timers while it runs.
 */
#include "platform/forms/web/web_timer.h"

#include "platform/forms/web/imports.h"
#include "platform/forms/web/page_objects.h"

bool WebTimer::Start(int milliseconds) {
  Stop();
  id_ = host_timer_start(milliseconds, !once_);
  ThePage().timers[id_] = this;
  return true;
}

void WebTimer::Stop() {
  if (id_ == 0) return;
  host_timer_stop(id_);
  ThePage().timers.erase(id_);
  id_ = 0;
}

void WebTimer::Fired() {
  // Stopped before the tick, so that a tick may start the timer again.
  if (once_) Stop();
  tick_();
}
