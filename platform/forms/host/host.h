// The seam between the forms and the window system they run on. The forms
// (TApplication, TForm, the controls, TTimer) hold the rules; a host shows
// them. A host is one implementation of this interface and of the peers it
// makes (window_peer.h, control_peer.h, face_peer.h, timer_peer.h,
// event_loop.h, message_box_peer.h, painter.h), in a folder of its own
// beside this one, linked into the program in place of any other. The
// application object makes the one host at start-up with MakeHost; every
// form, control and timer made after asks it for its peer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/forms/font_face.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pixel_buffer.h"

class ControlInput;
class ControlPeer;
class EventLoop;
class MessageBoxPeer;
class ParentPeer;
class PushButtonInput;
class PushButtonPeer;
class TextBoxInput;
class TextBoxPeer;
class TimerPeer;
class WindowInput;
class WindowPeer;

// Decides, while real input is held back, which close boxes still work;
// every other piece of real input is dropped.
class InputHold {
 public:
  // Whether a close request of `window` (nullptr: a window that is no
  // form's) goes through.
  virtual bool CloseAllowed(const WindowPeer* window) = 0;

 protected:
  ~InputHold() = default;
};

class Host {
 public:
  virtual ~Host() = default;

  // The program's name as the system knows it, before a title is set.
  virtual std::string DefaultTitle() const = 0;
  // The name the desktop shows for the program, and its picture.
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetIcon(const PixelBuffer& picture) = 0;
  // The part of the main screen that windows may take, if known.
  virtual std::optional<TRect> WorkArea() const = 0;
  // The plain colour of a system colour's index (the low byte of clWindow
  // and its kin).
  virtual TColor SystemColor(uint8_t index) const = 0;
  // Ascent plus descent of the font at its em size, in pixels.
  virtual int CellHeight(const FontFace& font) const = 0;
  // Whether a beep stays silent unless asked otherwise (under tests).
  virtual bool QuietByDefault() const = 0;
  // Sounds a short beep without waiting for it.
  virtual void Beep() = 0;
  // Holds real input back as `hold` decides, or lets all of it through
  // (nullptr).
  virtual void HoldInput(InputHold* hold) = 0;

  // The peers of the program's objects, owned by them.
  virtual std::unique_ptr<WindowPeer> MakeWindow(WindowInput& form) = 0;
  virtual std::unique_ptr<ControlPeer> MakeControl(ControlInput& control, ParentPeer& parent) = 0;
  virtual std::unique_ptr<TextBoxPeer> MakeTextBox(TextBoxInput& box, ControlPeer& on) = 0;
  virtual std::unique_ptr<PushButtonPeer> MakePushButton(PushButtonInput& button, ControlPeer& on) = 0;
  // A precise timer, repeating or going off once per Start.
  virtual std::unique_ptr<TimerPeer> MakeTimer(std::function<void()> tick, bool once) = 0;
  // The program's loop, or a modal showing's (modal).
  virtual std::unique_ptr<EventLoop> MakeEventLoop(bool modal) = 0;
  // The error report, in front of `over` if given.
  virtual std::unique_ptr<MessageBoxPeer> MakeErrorBox(const std::string& caption, const std::string& text,
                                                       const WindowPeer* over) = 0;
};

// Made once, by the application object, from the program's arguments;
// argc and argv outlive it. The host library linked supplies it.
std::unique_ptr<Host> MakeHost(int& argc, char** argv);

// The host, while the application object exists (std::logic_error before).
Host& TheHost();
// Whether there is one.
bool HasHost();
