/*
 * Holds the one registry of page objects and works off the paintings asked for during a turn,
 * controls before windows.
 */
#include "platform/forms/web/page_objects.h"

#include "platform/forms/web/web_control.h"
#include "platform/forms/web/web_window.h"

PageObjects& ThePage() {
  static PageObjects page;
  return page;
}

void PageObjects::EndTurn() {
  // Painting may ask for more painting; take what waits first.
  while (!dirtyControls_.empty() || !dirtyWindows_.empty()) {
    const std::set<WebControl*> controls = std::move(dirtyControls_);
    // A moved-from set has unspecified contents, so it is emptied before Paint can add to it.
    dirtyControls_.clear();
    for (WebControl* control : controls) control->Paint();
    const std::set<WebWindow*> windows = std::move(dirtyWindows_);
    dirtyWindows_.clear();
    for (WebWindow* window : windows) {
      // A hidden window's request is dropped, not kept.
      if (window->Visible()) window->PresentAll();
    }
  }
}
