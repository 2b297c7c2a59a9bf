// A timer of the host's: runs its tick, on the user-interface thread,
// every interval (or once) from Start until Stop, in the host's event
// loops, nested ones included.
#pragma once

class TimerPeer {
 public:
  virtual ~TimerPeer() = default;
  // Starts counting afresh; false, with the timer stopped, when the system
  // gives no timer.
  virtual bool Start(int milliseconds) = 0;
  virtual void Stop() = 0;
};
