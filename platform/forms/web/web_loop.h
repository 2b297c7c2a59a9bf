// An event loop of the page's: running it suspends the program's stack
// until it is quit, while the page goes on calling back.
#pragma once

#include "platform/forms/host/event_loop.h"
#include "platform/forms/web/imports.h"
#include "platform/forms/web/page_objects.h"

class WebEventLoop final : public EventLoop {
 public:
  void Exec() override {
    ThePage().EndTurn();
    host_loop_exec(id_);
  }
  void Quit() override { host_loop_quit(id_); }

 private:
  int id_ = host_loop_create();
};
