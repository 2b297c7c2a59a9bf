// A host's event loop, run where it is asked: the program's, or a nested
// one while a window is shown modally. Loops nest; Quit ends the loop it is
// called on, at its next turn.
#pragma once

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Handles events until Quit.
  virtual void Exec() = 0;
  virtual void Quit() = 0;
};
