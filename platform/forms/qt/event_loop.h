// The host's event loops on QEventLoop; a modal showing's runs as a
// dialog's does.
#pragma once

#include <QEventLoop>

#include "platform/forms/host/event_loop.h"

class QtEventLoop final : public EventLoop {
 public:
  explicit QtEventLoop(bool modal) : modal_(modal) {}

  void Exec() override { loop_.exec(modal_ ? QEventLoop::DialogExec : QEventLoop::AllEvents); }
  void Quit() override { loop_.quit(); }

 private:
  QEventLoop loop_;
  bool modal_;
};
