// A host of the forms that shows nothing: its peers keep what the forms
// told them, and the tests hand input up through them as a window system
// would. The model's rules run on it exactly as on a real host.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/host/control_peer.h"
#include "platform/forms/host/event_loop.h"
#include "platform/forms/host/face_peer.h"
#include "platform/forms/host/host.h"
#include "platform/forms/host/message_box_peer.h"
#include "platform/forms/host/painter.h"
#include "platform/forms/host/timer_peer.h"
#include "platform/forms/host/window_peer.h"

class FakeWindow final : public WindowPeer {
 public:
  explicit FakeWindow(WindowInput& form) : input(form) {}

  void SetCaption(const std::string& text) override { caption = text; }
  void SetFrame(bool mainWindow, bool fixedFrame) override {
    main = mainWindow;
    fixed = fixedFrame;
  }
  int Width() const override { return width; }
  int Height() const override { return height; }
  TRect Geometry() const override { return Rect(place.X, place.Y, place.X + width, place.Y + height); }
  void SetSize(int w, int h, bool fixedSize) override {
    width = w;
    height = h;
    fixed = fixedSize;
  }
  void FreeSize() override { fixed = false; }
  TPoint Position() override { return place; }
  void SetPosition(TPoint p) override {
    asked = p;
    if (!placesLate) place = p;
  }
  std::optional<TRect> ScreenArea() override { return Rect(0, 0, 1000, 800); }
  std::optional<TRect> WorkArea() override { return Rect(0, 0, 1000, 760); }
  FrameExtents Frame() const override { return frame; }
  // The desktop grants full screen at once unless told to refuse it; the
  // window system may still say the window is where it was.
  void SetFullScreen(bool on) override {
    fullScreen = on;
    if (on && grantsFullScreen) SetSize(1000, 800, false);
  }
  void SetCrossCursor(bool on) override { cross = on; }
  bool Visible() const override { return visible; }
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  void Raise() override {}
  void FocusFirstControl() override {}
  void SetModal(bool on) override { modal = on; }
  bool HasNativeWindow() const override { return true; }
  void SetTransientParent(const WindowPeer&) override {}
  void Repaint() override {}
  void ShowChanges(const Region& region) override { shown.push_back(region.Rects()); }

  WindowInput& input;
  std::string caption;
  bool main = false, fixed = false, fullScreen = false, cross = false, visible = false, modal = false;
  int width = 0, height = 0;
  TPoint place;
  FrameExtents frame;
  bool grantsFullScreen = true;
  // Where the form last asked the window to go; with placesLate, the
  // window stays where it is until the test moves it, as a desktop that
  // takes its time.
  TPoint asked;
  bool placesLate = false;
  // Every region ShowChanges was given.
  std::vector<std::vector<TRect>> shown;
};

class FakeControl final : public ControlPeer {
 public:
  explicit FakeControl(ControlInput& control) : input(control) {}

  void SetGeometry(const TRect& r) override { bounds = r; }
  void SetVisible(bool on) override { visible = on; }
  void Repaint() override {}
  void SetHint(const std::string& text) override { hint = text; }

  ControlInput& input;
  TRect bounds;
  bool visible = false;
  std::string hint;
};

// Runs `run` in place of handling events; it must end the loop.
class FakeLoop final : public EventLoop {
 public:
  explicit FakeLoop(std::function<void()>& run) : run_(run) {}
  void Exec() override;
  void Quit() override { quit_ = true; }

 private:
  std::function<void()>& run_;
  bool quit_ = false;
};

class FakeHost final : public Host {
 public:
  std::string DefaultTitle() const override { return "fake"; }
  void SetTitle(const std::string&) override {}
  void SetIcon(const PixelBuffer&) override {}
  std::optional<TRect> WorkArea() const override { return Rect(0, 0, 1000, 760); }
  // Every system colour is grey but for the bevels' two.
  TColor SystemColor(uint8_t index) const override;
  // A cell a quarter taller than the em, rounded down.
  int CellHeight(const FontFace& font) const override { return font.pixels + font.pixels / 4; }
  bool QuietByDefault() const override { return true; }
  void Beep() override {}
  void HoldInput(InputHold*) override {}

  std::unique_ptr<WindowPeer> MakeWindow(WindowInput& form) override;
  std::unique_ptr<ControlPeer> MakeControl(ControlInput& control, ParentPeer&) override;
  std::unique_ptr<TextBoxPeer> MakeTextBox(TextBoxInput& box, ControlPeer&) override;
  std::unique_ptr<PushButtonPeer> MakePushButton(PushButtonInput& button, ControlPeer&) override;
  std::unique_ptr<TimerPeer> MakeTimer(std::function<void()> tick, bool once) override;
  std::unique_ptr<EventLoop> MakeEventLoop(bool modal) override;
  std::unique_ptr<MessageBoxPeer> MakeErrorBox(const std::string&, const std::string&, const WindowPeer*) override;

  // What a loop runs when it is entered.
  std::function<void()> inLoop;
};

// The fake peers of a form and a control.
FakeWindow& Window(const class TForm& form);
FakeControl& Control(const class TControl& control);

// What a control's Paint asked for, one line per call.
class PaintLog final : public Painter {
 public:
  void FillRect(const TRect& r, TColor color) override;
  void DrawText(const TRect& box, const std::string& text, const FontFace& font, TColor color,
                TextPlace place) override;
  void DrawPicture(const PixelBuffer& picture, TPoint at) override;
  void DrawPicture(const PixelBuffer& picture, const TRect& into) override;

  std::vector<std::string> calls;
};
