// A timer on the user-interface thread: OnTimer every Interval milliseconds
// while Enabled and Interval is not 0, with a precise timer. Setting Interval
// or Enabled to the value it has changes nothing; a real change re-arms the
// timer. A tick never begins while the timer's previous tick is still running
// (a handler that shows a window modally).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/forms/event.h"
#include "platform/forms/object.h"

class TimerPeer;

// The message when no timer can be obtained.
inline constexpr char kNoTimerMessage[] = "ﾀｲﾏｰを取得できません";

// A timer; a form holds its timers as members.
class TTimer : public TObject {
 public:
  // Armed at once: 1000 ms, enabled.
  TTimer();
  ~TTimer() override;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  // Milliseconds between ticks; 0 stops the timer.
  uint32_t Interval() const { return interval_; }
  void SetInterval(uint32_t interval);
  // Whether the timer ticks.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Called on every tick.
  TNotifyEvent OnTimer;

 private:
  // Raises a tick as the system timer does.
  friend bool DeliverEvent(const Event& event);

  // Starts counting afresh; raises Exception(kNoTimerMessage), leaving the
  // timer stopped, when the system gives no timer.
  void Arm();
  // Runs OnTimer, unless the previous tick is still running.
  void Tick();

  std::unique_ptr<TimerPeer> timer_;
  uint32_t interval_ = 1000;
  bool enabled_ = true;
  bool ticking_ = false;
};
