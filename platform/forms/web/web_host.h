// The browser host: the forms on the page, through library.js's imports.
// What it makes lives in the page's objects (page_objects.h).
#pragma once

#include <memory>

#include "platform/forms/host/host.h"

// The peers are handed out as unique_ptr, so the caller owns them and decides when they go. The
// input objects stay the caller's: a WebWindow keeps a reference to its form, which must therefore
// outlive it.
class WebHost final : public Host {
 public:
  std::string DefaultTitle() const override { return "orvel"; }
  void SetTitle(const std::string& title) override;
  void SetIcon(const PixelBuffer& picture) override;
  // An empty result means that no screen bounds are known here, so callers must manage without
  // them.
  std::optional<TRect> WorkArea() const override { return std::nullopt; }
  TColor SystemColor(uint8_t index) const override;
  int CellHeight(const FontFace& font) const override;
  bool QuietByDefault() const override { return false; }
  void Beep() override;
  // Only the pointer is kept, and a later call replaces it. The hold stays its owner's, so it must
  // live for as long as Hold() can still return it.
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

 private:
  InputHold* hold_ = nullptr;
};

WebHost& TheWebHost();
