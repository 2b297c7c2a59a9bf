/*
 * Stands in for a window system, so that the forms' rules can be tested without a display.
 * MakeHost supplies the host, and the forms get their windows, controls, timers and loops from its
 * Make methods. The tests reach a form's or control's peer through Window and Control, to read
 * what it was told and to send input up. A modal showing enters a FakeLoop, which calls the host's
 * inLoop until something quits it. Painting goes to a PaintLog, which turns each call into a line
 * of text.
 */
#include "tests/forms/model/fake_host.h"

#include <gtest/gtest.h>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/system_colors.h"

namespace {

// Gives the four edges, not a position and size: left, top, right, bottom.
std::string Text(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

// Pads to six digits, so 0x00FF00 is logged as 00FF00.
std::string Hex(TColor color) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", unsigned(color));
  return text;
}

// Keeps the text it is given and nothing else; typed keys leave it unchanged.
class FakeTextBox final : public TextBoxPeer {
 public:
  void SetSize(int, int) override {}
  void SetFrame(bool) override {}
  void SetVerticalScrollBar(bool) override {}
  void SetWordWrap(bool) override {}
  void SetText(const std::string& text) override { text_ = text; }
  std::string Text() const override { return text_; }
  void SetLook(const FontFace&, TColor, TColor) override {}
  void Type(const TypedKey&) override {}

 private:
  std::string text_;
};

class FakeButton final : public PushButtonPeer {
 public:
  void SetSize(int, int) override {}
  void SetCaption(const std::string&) override {}
  void SetFont(const FontFace&) override {}
  void SetDefault(bool) override {}
};

// Reports a successful start but never ticks, so nothing in a test may wait for a timer.
class FakeTimer final : public TimerPeer {
 public:
  bool Start(int) override { return true; }
  void Stop() override {}
};

// Exec returns at once, as if the user had pressed OK, so an error report cannot block a test.
class FakeBox final : public MessageBoxPeer {
 public:
  int Exec() override { return kReportClosedByOk; }
  void Close() override {}
  void Cancel() override {}
};

}  // namespace

std::unique_ptr<Host> MakeHost(int&, char**) { return std::make_unique<FakeHost>(); }

// A Quit that came before Exec means no turn is run at all. The flag is cleared at the end, so the
// same loop can be entered again.
void FakeLoop::Exec() {
  // Ten turns at most, so that a loop nobody ends fails rather than hangs.
  for (int turn = 0; turn < 10 && !quit_; ++turn) {
    // run_ refers to the host's inLoop, so a function set after the loop was made still counts. An
    // empty one is skipped, and the turns then run out.
    if (run_) run_();
  }
  ASSERT_TRUE(quit_) << "a loop that nothing ended";
  quit_ = false;
}

TColor FakeHost::SystemColor(uint8_t index) const {
  // The index comes without the system colour bit; putting it back lets the cases use the named
  // constants.
  switch (index | clSystemColor) {
    case clBtnShadow: return 0x404040;
    case clBtnHighlight: return 0xF0F0F0;
    default: return 0x808080;
  }
}

std::unique_ptr<WindowPeer> FakeHost::MakeWindow(WindowInput& form) { return std::make_unique<FakeWindow>(form); }

std::unique_ptr<ControlPeer> FakeHost::MakeControl(ControlInput& control, ParentPeer&) {
  return std::make_unique<FakeControl>(control);
}

std::unique_ptr<TextBoxPeer> FakeHost::MakeTextBox(TextBoxInput&, ControlPeer&) {
  return std::make_unique<FakeTextBox>();
}

std::unique_ptr<PushButtonPeer> FakeHost::MakePushButton(PushButtonInput&, ControlPeer&) {
  return std::make_unique<FakeButton>();
}

std::unique_ptr<TimerPeer> FakeHost::MakeTimer(std::function<void()>, bool) { return std::make_unique<FakeTimer>(); }

// The loop keeps a reference to inLoop, so the host must outlive it.
std::unique_ptr<EventLoop> FakeHost::MakeEventLoop(bool) { return std::make_unique<FakeLoop>(inLoop); }

std::unique_ptr<MessageBoxPeer> FakeHost::MakeErrorBox(const std::string&, const std::string&, const WindowPeer*) {
  return std::make_unique<FakeBox>();
}

// A peer of another kind makes the cast throw std::bad_cast instead of giving a wrong object.
FakeWindow& Window(const TForm& form) { return dynamic_cast<FakeWindow&>(form.Peer()); }

FakeControl& Control(const TControl& control) { return dynamic_cast<FakeControl&>(control.Peer()); }

void PaintLog::FillRect(const TRect& r, TColor color) { calls.push_back("fill " + Text(r) + " " + Hex(color)); }

void PaintLog::DrawText(const TRect& box, const std::string& text, const FontFace& font, TColor color,
                        TextPlace place) {
  // Of the font only the pixel size is logged; name, weight and smoothing are left out.
  const char* where = place == TextPlace::TopLeft ? "top-left" : place == TextPlace::TopCenter ? "top-centre" : "centre";
  calls.push_back("text " + Text(box) + " \"" + text + "\" " + std::to_string(font.pixels) + "px " + Hex(color) +
                  " " + where);
}

void PaintLog::DrawPicture(const PixelBuffer& picture, TPoint at) {
  calls.push_back("picture " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + " at " +
                  std::to_string(at.X) + "," + std::to_string(at.Y));
}

// The word into, with a whole rectangle, tells a picture fitted to a box from one drawn at its own
// size, which is logged with at and a point.
void PaintLog::DrawPicture(const PixelBuffer& picture, const TRect& into) {
  calls.push_back("picture " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + " into " +
                  Text(into));
}
