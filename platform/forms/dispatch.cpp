#include "platform/forms/dispatch.h"

#include "platform/forms/application.h"

void ReportException(const std::exception& e) {
  if (Application) Application->HandleException(e);
}

bool EventsDelivered() { return !Application || !Application->Terminated(); }

void EventHandled() { ShowAllCanvasChanges(); }
