/*
 * Setters store a value and invalidate; Paint later fills the background, if opaque, and draws the
 * caption over it.
 */
#include "platform/forms/label.h"

#include "platform/forms/font_face.h"
#include "platform/forms/host/painter.h"
#include "platform/forms/system_colors.h"

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TLabel::Paint(Painter& painter) {
  const TRect area = Rect(0, 0, Width(), Height());
  // The painter takes plain colours only, so system colours such as clWindow go through ColorToRGB
  // first.
  if (!transparent_) painter.FillRect(area, ColorToRGB(Color()));
  painter.DrawText(area, Caption(), ResolveFont(Font), ColorToRGB(Font.Color()),
                   alignment_ == taCenter ? TextPlace::TopCenter : TextPlace::TopLeft);
}
