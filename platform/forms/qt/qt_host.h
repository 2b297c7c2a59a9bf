// The desktop host: the forms on Qt Widgets. It makes the Qt application
// first (with the fonts and the hints the program's windows need) and the
// peers of every window, control, timer and loop after.
#pragma once

#include <QApplication>
#include <memory>

#include "platform/forms/host/host.h"
#include "platform/forms/qt/input_gate.h"

class QtHost final : public Host {
 public:
  QtHost(int& argc, char** argv);

  std::string DefaultTitle() const override;
  void SetTitle(const std::string& title) override;
  void SetIcon(const PixelBuffer& picture) override;
  std::optional<TRect> WorkArea() const override;
  TColor SystemColor(uint8_t index) const override;
  int CellHeight(const FontFace& font) const override;
  bool QuietByDefault() const override;
  void Beep() override;
  void HoldInput(InputHold* hold) override;

  std::unique_ptr<WindowPeer> MakeWindow(WindowInput& form) override;
  std::unique_ptr<ControlPeer> MakeControl(ControlInput& control, ParentPeer& parent) override;
  std::unique_ptr<TextBoxPeer> MakeTextBox(TextBoxInput& box, ControlPeer& on) override;
  std::unique_ptr<PushButtonPeer> MakePushButton(PushButtonInput& button, ControlPeer& on) override;
  std::unique_ptr<TimerPeer> MakeTimer(std::function<void()> tick, bool once) override;
  std::unique_ptr<EventLoop> MakeEventLoop(bool modal) override;
  std::unique_ptr<MessageBoxPeer> MakeErrorBox(const std::string& caption, const std::string& text,
                                               const WindowPeer* over) override;

 private:
  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<InputGate> gate_;  // while real input is held back
};
