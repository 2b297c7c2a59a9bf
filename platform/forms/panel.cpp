/*
 * Draws a panel from the outside in: each bevel paints its frame and shrinks the rectangle left
 * for the next step, and the face and caption take what remains. Children are aligned in that same
 * remainder, so a change of bevel both repaints the panel and realigns them.
 */
#include "platform/forms/panel.h"

#include <algorithm>

#include "platform/forms/font_face.h"
#include "platform/forms/host/painter.h"
#include "platform/forms/system_colors.h"

namespace {

// Draws a one-pixel 3-D frame along the edge of area, then shrinks area
// to the inside. The bottom and right lines include the corners they meet.
void DrawBevel(Painter& painter, TRect& area, TBevelCut bevel) {
  if (bevel == bvNone) return;
  const TColor topLeft = ColorToRGB(bevel == bvLowered ? clBtnShadow : clBtnHighlight);
  const TColor bottomRight = ColorToRGB(bevel == bvLowered ? clBtnHighlight : clBtnShadow);
  const TRect a = area;
  painter.FillRect(Rect(a.Left, a.Top, a.Right, a.Top + 1), topLeft);
  painter.FillRect(Rect(a.Left, a.Top, a.Left + 1, a.Bottom), topLeft);
  // Drawn after the other two, so the bottom left and top right corner pixels end up in
  // bottomRight.
  painter.FillRect(Rect(a.Left, a.Bottom - 1, a.Right, a.Bottom), bottomRight);
  painter.FillRect(Rect(a.Right - 1, a.Top, a.Right, a.Bottom), bottomRight);
  area = Rect(a.Left + 1, a.Top + 1, a.Right - 1, a.Bottom - 1);
}

}  // namespace

TPanel::TPanel(TWinControl& parent) : TControl(parent) { SetColor(clBtnFace); }

TPanel::~TPanel() { DestroyControls(); }

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  Invalidate();
  Realign();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
  bevelInner_ = bevel;
  Invalidate();
  Realign();
}

TRect TPanel::AlignRect() const {
  const int inset = (bevelOuter_ != bvNone) + (bevelInner_ != bvNone);
  // With both bevels, a width of 10 gives 2 to 8, and a width of 3 gives 2 to 2: empty, not
  // inverted.
  return Rect(inset, inset, std::max(inset, Width() - inset), std::max(inset, Height() - inset));
}

void TPanel::Paint(Painter& painter) {
  TRect area = Rect(0, 0, Width(), Height());
  DrawBevel(painter, area, bevelOuter_);
  DrawBevel(painter, area, bevelInner_);
  painter.FillRect(area, ColorToRGB(Color()));
  painter.DrawText(area, Caption(), ResolveFont(Font), ColorToRGB(Font.Color()), TextPlace::Center);
}
