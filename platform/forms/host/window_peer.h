// A form's window as a host shows it: one per form, owned by the form.
// The form tells the peer what the window is (caption, size and frame,
// place, modality, cursor, full screen) and what of its surface to show;
// the peer tells the form, through WindowInput, what the window system did
// to it. Sizes and places are in screen pixels; the form does the zoom.
#pragma once

#include <optional>
#include <string>

#include "platform/forms/host/input.h"
#include "platform/forms/host/parent_peer.h"
#include "platform/forms/pixel_scale.h"
#include "platform/forms/placement.h"
#include "platform/forms/region.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pixel_buffer.h"

// What a window hands its form, and what it reads from it to paint.
class WindowInput {
 public:
  // The window's surface and where it lies in the window.
  virtual const PixelBuffer& Surface() const = 0;
  virtual PixelScale Place() const = 0;
  // Mouse input over the window, not over one of its controls.
  virtual void Mouse(const MouseInput& input) = 0;
  // A key no control took; whether the form took it.
  virtual bool Key(const WindowKey& key) = 0;
  // The close box; the window stays as it is until the form decides.
  virtual void CloseRequested() = 0;
  // The window system changed the window's size, late or not, or its
  // pixels' size on the device.
  virtual void Resized() = 0;
  // The window system moved the window.
  virtual void Moved() = 0;

 protected:
  ~WindowInput() = default;
};

// What a form tells its window.
class WindowPeer : public ParentPeer {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  // The main window stands on the desktop on its own, any other is a
  // dialog; a fixed frame has a caption with a close box and nothing else.
  // A shown window stays shown.
  virtual void SetFrame(bool mainWindow, bool fixedFrame) = 0;
  // The size of the window's inside, and the window itself in screen
  // coordinates.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual TRect Geometry() const = 0;
  // Gives the window a size: fixed (the user cannot change it) or not.
  virtual void SetSize(int width, int height, bool fixed) = 0;
  // Lets the user give the window any size again.
  virtual void FreeSize() = 0;
  // The window's place on the screen, and moving it there.
  virtual TPoint Position() = 0;
  virtual void SetPosition(TPoint place) = 0;
  // The geometry of the screen the window is on, and the part of it that
  // windows may take, if the host knows them.
  virtual std::optional<TRect> ScreenArea() = 0;
  virtual std::optional<TRect> WorkArea() = 0;
  // How far the frame the desktop puts around the window reaches beyond
  // it; none before it is shown.
  virtual FrameExtents Frame() const = 0;
  // Full screen: the window becomes its screen, at the desktop's pace, or
  // made so by the host where no desktop grants it; its size arrives
  // through Resized.
  virtual void SetFullScreen(bool fullScreen) = 0;
  // The pointer's shape over the window: a cross or the default.
  virtual void SetCrossCursor(bool cross) = 0;

  virtual bool Visible() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Brings a shown window to the front and gives it the keyboard.
  virtual void Raise() = 0;
  // Gives the keyboard focus to the first control, in creation order,
  // that takes it from the keyboard.
  virtual void FocusFirstControl() = 0;
  // While modal, every other window of the program takes no input; it
  // takes effect as the window is shown.
  virtual void SetModal(bool modal) = 0;
  // Whether the window system has a window for it yet (it makes one the
  // first time the window is shown or placed).
  virtual bool HasNativeWindow() const = 0;
  // Keeps the window in front of `owner`.
  virtual void SetTransientParent(const WindowPeer& owner) = 0;

  // Paints the whole window again, at the host's next turn.
  virtual void Repaint() = 0;
  // Puts the surface under `region` (in the window's pixels) on the screen
  // now, or as soon as the host can.
  virtual void ShowChanges(const Region& region) = 0;
};
