// The browser host: the forms on the page, through library.js's imports.
// Every window, control, timer and message box is a number the page hands
// out; the callbacks the page makes (callbacks.cpp) find their receiver
// here. Paintings of controls wait for the end of the host's turn: the
// callback that asked for them, or a loop about to wait.
#pragma once

#include <memory>
#include <set>
#include <unordered_map>

#include "platform/forms/host/host.h"

class WebControl;
class WebErrorBox;
class WebPushButton;
class WebTextBox;
class WebTimer;
class WebWindow;

class WebHost final : public Host {
 public:
  std::string DefaultTitle() const override { return "orvel"; }
  void SetTitle(const std::string& title) override;
  void SetIcon(const PixelBuffer& picture) override;
  std::optional<TRect> WorkArea() const override { return std::nullopt; }
  TColor SystemColor(uint8_t index) const override;
  int CellHeight(const FontFace& font) const override;
  bool QuietByDefault() const override { return false; }
  void Beep() override;
  void HoldInput(InputHold* hold) override { hold_ = hold; }

  std::unique_ptr<WindowPeer> MakeWindow(WindowInput& form) override;
  std::unique_ptr<ControlPeer> MakeControl(ControlInput& control, ParentPeer& parent) override;
  std::unique_ptr<TextBoxPeer> MakeTextBox(TextBoxInput& box, ControlPeer& on) override;
  std::unique_ptr<PushButtonPeer> MakePushButton(PushButtonInput& button, ControlPeer& on) override;
  std::unique_ptr<TimerPeer> MakeTimer(std::function<void()> tick, bool once) override;
  std::unique_ptr<EventLoop> MakeEventLoop(bool modal) override;
  std::unique_ptr<MessageBoxPeer> MakeErrorBox(const std::string& caption, const std::string& text,
                                               const WindowPeer* over) override;

  // The hold on real input, if any.
  InputHold* Hold() const { return hold_; }

  // What the page's numbers stand for, while they live.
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
  InputHold* hold_ = nullptr;
  std::set<WebControl*> dirtyControls_;
  std::set<WebWindow*> dirtyWindows_;
};

WebHost& TheWebHost();

// Ends the host's turn as it goes out of scope: every callback from the
// page holds one.
class HostTurn {
 public:
  HostTurn() = default;
  HostTurn(const HostTurn&) = delete;
  HostTurn& operator=(const HostTurn&) = delete;
  ~HostTurn() {
    if (HasHost()) TheWebHost().EndTurn();
  }
};
