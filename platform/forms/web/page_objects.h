// What the page's numbers stand for: every window, control, timer and
// message box is a number the page hands out, and the callbacks the page
// makes (callbacks.cpp) find their receiver here. It outlives the host, so
// that peers the program ends after it never need the host. Paintings
// wait for the end of the host's turn: the callback that asked for them, or
// a loop about to wait.
#pragma once

#include <set>
#include <unordered_map>

class WebControl;
class WebErrorBox;
class WebPushButton;
class WebTextBox;
class WebTimer;
class WebWindow;

class PageObjects {
 public:
  std::unordered_map<int, WebWindow*> windows;
  std::unordered_map<int, WebControl*> controls;
  std::unordered_map<int, WebTextBox*> textBoxes;
  std::unordered_map<int, WebPushButton*> buttons;
  std::unordered_map<int, WebTimer*> timers;
  std::unordered_map<int, WebErrorBox*> errorBoxes;

  // Paints a control or a whole window again at the end of the turn.
  void PaintLater(WebControl* control) { dirtyControls_.insert(control); }
  void PresentLater(WebWindow* window) { dirtyWindows_.insert(window); }
  void Forget(WebControl* control) { dirtyControls_.erase(control); }
  void Forget(WebWindow* window) { dirtyWindows_.erase(window); }
  // Does what waits for the end of the turn.
  void EndTurn();

 private:
  std::set<WebControl*> dirtyControls_;
  std::set<WebWindow*> dirtyWindows_;
};

PageObjects& ThePage();

// Ends the host's turn as it goes out of scope: every callback from the
// page holds one.
class HostTurn {
 public:
  HostTurn() = default;
  HostTurn(const HostTurn&) = delete;
  HostTurn& operator=(const HostTurn&) = delete;
  ~HostTurn() { ThePage().EndTurn(); }
};
