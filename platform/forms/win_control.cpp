/*
 * Lays out child controls and passes zoom and font changes on to them. Realign gives the
 * bottom-aligned children their strips first, and client-aligned ones then share what is left. The
 * aligning_ flag keeps layout from starting again inside itself or during destruction.
 */
#include "platform/forms/win_control.h"

#include "platform/forms/control.h"

void TWinControl::DestroyControls() {
  aligning_ = true;
  // Each child takes itself off the list as it goes.
  while (!controls_.empty()) delete controls_.back();
}

void TWinControl::Realign() {
  if (aligning_) return;
  aligning_ = true;
  TRect area = AlignRect();
  // Earlier children sit lower: in an area 200 high, heights 20 and 30 get tops 180 and 150,
  // leaving 0 to 150.
  for (TControl* control : controls_) {
    if (!control->Visible() || control->Align() != alBottom) continue;
    const int height = control->Height();
    control->SetBounds(area.Left, area.Bottom - height, area.Width(), height);
    area.Bottom -= height;
  }
  // Each visible client-aligned child gets the same whole remainder, so several of them overlap.
  for (TControl* control : controls_) {
    if (!control->Visible() || control->Align() != alClient) continue;
    control->SetBounds(area.Left, area.Top, area.Width(), area.Height());
  }
  aligning_ = false;
  // Reported after the flag is cleared, so a Realign called from here is not ignored.
  ChildrenChanged();
}

void TWinControl::ZoomChildren() {
  for (TControl* control : controls_) control->ZoomChanged();
}

void TWinControl::ParentFontChanged() {
  for (TControl* control : controls_) control->SyncParentFont();
}
