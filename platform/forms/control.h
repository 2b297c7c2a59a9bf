// A child control of a form or a panel: its place and size in the parent's
// client pixels, visibility, alignment, caption, font, colour, hint and
// mouse events. A press or movement over a control reaches that control
// only, never its parent.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/font.h"
#include "platform/forms/host/control_peer.h"
#include "platform/forms/mouse.h"
#include "platform/forms/object.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"

class Painter;
class TWinControl;

// A hint shows once the pointer has rested this long, in milliseconds, on
// its control, and hides again this long after.
constexpr int kHintPause = 500;
constexpr int kHintHidePause = 2500;

// How a control takes its place in its parent.
enum TAlign {
  alNone,    // stays where it is put
  alBottom,  // full width along the parent's bottom edge, keeping its height
  alClient,  // fills what the bottom-aligned controls leave
};

// Positions are kept within -kMaxCoordinate to kMaxCoordinate, sizes within
// 0 to kMaxCoordinate, as window coordinates are 16-bit.
constexpr int kMaxCoordinate = 32767;

// The base of labels, panels, pictures, text boxes and buttons.
class TControl : public TObject, private ControlInput {
 public:
  // A control is made on its parent and cannot be copied.
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override;

  // Place and size in the parent's client pixels.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  void SetBounds(int left, int top, int width, int height);
  // The control's rectangle in its parent's client pixels.
  TRect BoundsRect() const { return Rect(left_, top_, left_ + width_, top_ + height_); }

  // A hidden control is not drawn, takes no events and leaves no clip hole.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // The form or panel the control sits on.
  TWinControl* Parent() const { return &parent_; }
  // How the control takes its place; alNone until set.
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  // The text the control shows.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The background colour: the parent's until one is set.
  TColor Color() const;
  void SetColor(TColor color);
  // The text font: the parent's, following it until changed here.
  TFont Font;

  // The hint shows when the pointer rests on the control, if ShowHint.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint);

  // A left press and release on the control.
  TNotifyEvent OnClick;
  // A button press, raised as the button goes down.
  TMouseEvent OnMouseDown;

  // The host's control behind this one (for the layer, its host and tests).
  ControlPeer& Peer() const { return *peer_; }

 protected:
  // A visible control of size 0 at the parent's top left.
  explicit TControl(TWinControl& parent);

  // Schedules a repaint.
  void Invalidate();
  // How many screen pixels wide one of the control's pixels is.
  int Zoom() const override;
  // Draws the control over what lies beneath it.
  void Paint(Painter& painter) override = 0;
  // Called after the size changed.
  virtual void Resized() {}
  // Called after the caption, the font or the colour changed.
  virtual void AppearanceChanged() {}

 private:
  friend class TWinControl;

  // Raises OnMouseDown and OnClick.
  void Mouse(const MouseInput& input) override;
  // Puts the peer where the control lies, at the zoom.
  void PlacePeer();
  // Places and renders the control, and what it holds, at a new zoom.
  void ZoomChanged();
  // Repaints, stops following the parent's font unless taking it, and
  // hands the change on to the controls held.
  void FontChanged();
  // Takes the parent's font while following it.
  void SyncParentFont();
  // Shows the hint, or none, on hover.
  void UpdateToolTip();

  TWinControl& parent_;
  std::unique_ptr<ControlPeer> peer_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  TAlign align_ = alNone;
  std::string caption_;
  TColor color_ = clBtnFace;
  bool parentColor_ = true;
  bool parentFont_ = true;
  bool syncingFont_ = false;
  std::string hint_;
  bool showHint_ = false;  // off until set, as in the class library
  bool leftPressed_ = false;
};
