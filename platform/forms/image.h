// A picture on its parent: Picture at its own size from the top left, or
// stretched to fill the control; never smoothed.
#pragma once

#include "platform/forms/control.h"
#include "platform/graphics/bitmap.h"

// A picture control.
class TImage : public TControl {
 public:
  // An empty picture at its own size.
  explicit TImage(TWinControl& parent);

  // The picture; drawing on its canvas repaints the image.
  TBitmap Picture;

  // Whether the picture is stretched to the control's size.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

 protected:
  void Paint(Painter& painter) override;

 private:
  bool stretch_ = false;
};
