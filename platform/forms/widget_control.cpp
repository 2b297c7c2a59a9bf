/*
 * Keeps the face at the control's size multiplied by the zoom.
 */
#include "platform/forms/widget_control.h"

void TWidgetControl::TakeFace(FacePeer& face) {
  face_ = &face;
  Resized();
}

void TWidgetControl::Resized() {
  // Without a face there is nothing to size yet; TakeFace calls this again once there is one.
  if (face_) face_->SetSize(Width() * Zoom(), Height() * Zoom());
}
