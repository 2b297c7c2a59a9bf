// The one place where event handlers are called: an exception escaping a
// handler is reported once through Application->OnException and the program
// goes on with the next event.
#pragma once

#include <exception>

// Hands a failure to Application->OnException.
void ReportException(const std::exception& e);

// False once the application is terminating: no handler runs after that.
bool EventsDelivered();

// After each event: the windows show what their handlers drew, in one repaint.
void EventHandled();

// Calls handler(); returns whether it ran to its end.
template <typename Handler>
bool Dispatch(Handler&& handler) noexcept {
  if (!EventsDelivered()) return false;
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
