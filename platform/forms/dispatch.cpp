/*
 * Keeps the single tap and decides, for the dispatch template, whether a handler runs and where
 * its failure goes.
 */
#include "platform/forms/dispatch.h"

#include "platform/forms/application.h"

namespace {

EventTap* Tap = nullptr;

}  // namespace

void SetEventTap(EventTap* tap) { Tap = tap; }

void ReportException(const std::exception& e) {
  if (Application) Application->HandleException(e);
}

bool EventsDelivered(const Event& event) {
  // Termination is checked first: the tap is then not even asked.
  if (Application && Application->Terminated()) return false;
  return !Tap || Tap->Admit(event);
}

void MarkEvent(const Event& event, const std::function<void()>& close) {
  if (Tap) Tap->Mark(event, close);
}

void EventHandled() { ShowAllCanvasChanges(); }
