// The one place where event handlers are called: an exception escaping a
// handler is reported once through Application->OnException and the program
// goes on with the next event. A tap, while one is set, sees every event
// first: a recording writes it down, a replay decides which ones run.
#pragma once

#include <exception>
#include <functional>

#include "platform/forms/event.h"

// Watches the events of the program; at most one at a time.
class EventTap {
 public:
  virtual ~EventTap() = default;
  // Before the event's handler runs: whether it runs.
  virtual bool Admit(const Event& event) = 0;
  // A modal showing begins or ends; as the error report opens, close
  // closes it as its OK button does.
  virtual void Mark(const Event& event, const std::function<void()>& close) = 0;
};

// Sets the tap (or none, nullptr).
void SetEventTap(EventTap* tap);

// Hands a failure to Application->OnException.
void ReportException(const std::exception& e);

// False once the application is terminating or the tap holds the event
// back: then no handler runs.
bool EventsDelivered(const Event& event);

// Tells the tap that a modal showing begins or ends.
void MarkEvent(const Event& event, const std::function<void()>& close = {});

// After each event: the windows show what their handlers drew, all at once.
void EventHandled();

// Calls handler() for event; returns whether it ran to its end.
template <typename Handler>
bool Dispatch(const Event& event, Handler&& handler) noexcept {
  if (!EventsDelivered(event)) return false;
  bool ran = false;
  try {
    handler();
    ran = true;
  } catch (const std::exception& e) {
    ReportException(e);
  }
  EventHandled();
  return ran;
}
