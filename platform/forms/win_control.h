// What child controls sit on: a form's client area or a panel. Children are
// laid out by their Align, drawn over their parent in creation order (later
// ones over earlier ones), and destroyed with their parent unless destroyed
// before it.
#pragma once

#include <vector>

#include "platform/forms/font.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"

class ParentPeer;
class TControl;

// The base of forms and panels as holders of controls.
class TWinControl {
 public:
  TWinControl(const TWinControl&) = delete;
  TWinControl& operator=(const TWinControl&) = delete;

 protected:
  TWinControl() = default;
  virtual ~TWinControl() = default;

  // The child controls, in creation order.
  const std::vector<TControl*>& Controls() const { return controls_; }
  // Those of another holder.
  static const std::vector<TControl*>& ControlsOf(const TWinControl& holder) { return holder.controls_; }
  // Destroys the children still held; the owner's destructor calls it while
  // its peer still exists.
  void DestroyControls();
  // Lays the aligned children out again, then reports the change.
  void Realign();
  // Hands a font change on to the children that keep their parent's font.
  void ParentFontChanged();
  // Places, lays out and renders the children again at a new zoom.
  void ZoomChildren();

 private:
  friend class TControl;

  // The peer the children's peers are made on.
  virtual ParentPeer& ClientPeer() const = 0;
  // The area aligned children share.
  virtual TRect AlignRect() const = 0;
  // The font and colour children take while they keep their parent's.
  virtual const TFont& ChildFont() const = 0;
  virtual TColor ChildColor() const = 0;
  // Called after a child was added, removed, moved, resized, shown or hidden.
  virtual void ChildrenChanged() {}
  // How many screen pixels wide one pixel of the children is.
  virtual int Zoom() const = 0;
  // Where the children's pixel (0, 0) lies in ClientPeer, in screen pixels.
  virtual TPoint ChildOrigin() const { return TPoint{}; }

  std::vector<TControl*> controls_;
  bool aligning_ = false;  // also set for good while the children are destroyed
};
