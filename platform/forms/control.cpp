/*
 * Keeps a control's state in unzoomed pixels and mirrors it to the host's peer, which works in
 * screen pixels. Setters store the value, update the peer and, where the layout may change, have
 * the parent realign its children. Colour and font follow the parent until set on the control
 * itself. Mouse input comes back from the peer and is turned into OnMouseDown and OnClick.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/host/host.h"
#include "platform/forms/mouse_dispatch.h"
#include "platform/forms/win_control.h"

TControl::TControl(TWinControl& parent)
    : parent_(parent), peer_(TheHost().MakeControl(*this, parent.ClientPeer())) {
  syncingFont_ = true;
  Font.Assign(parent.ChildFont());
  syncingFont_ = false;
  // Connected only after the parent's font is taken, so that the first assignment does not run
  // FontChanged on a half-built control.
  Font.OnChange = [this] { FontChanged(); };
  parent_.controls_.push_back(this);
  peer_->SetGeometry(TRect{});
  peer_->SetVisible(true);
  parent_.Realign();
}

// The control leaves the parent's list before Realign, so the new layout no longer counts it.
TControl::~TControl() {
  auto& siblings = parent_.controls_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  peer_.reset();
  parent_.Realign();
}

void TControl::Invalidate() { peer_->Repaint(); }

int TControl::Zoom() const { return parent_.Zoom(); }

// At zoom 2 with origin (0, 0), a control at left 95 and 28 wide covers screen columns 190 to 246.
void TControl::PlacePeer() {
  const int zoom = Zoom();
  const TPoint origin = parent_.ChildOrigin();
  const int left = origin.X + left_ * zoom;
  const int top = origin.Y + top_ * zoom;
  peer_->SetGeometry(Rect(left, top, left + width_ * zoom, top + height_ * zoom));
}

void TControl::ZoomChanged() {
  PlacePeer();
  Resized();
  AppearanceChanged();
  if (auto* holder = dynamic_cast<TWinControl*>(this)) holder->ZoomChildren();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left = std::clamp(left, -kMaxCoordinate, kMaxCoordinate);
  top = std::clamp(top, -kMaxCoordinate, kMaxCoordinate);
  width = std::clamp(width, 0, kMaxCoordinate);
  height = std::clamp(height, 0, kMaxCoordinate);
  // Compared after clamping, so a width of -5 on a control already 0 wide counts as no change and
  // causes no new layout.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  PlacePeer();
  if (resized) Resized();
  parent_.Realign();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  peer_->SetVisible(visible);
  parent_.Realign();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  parent_.Realign();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Invalidate();
  AppearanceChanged();
}

TColor TControl::Color() const { return parentColor_ ? parent_.ChildColor() : color_; }

void TControl::SetColor(TColor color) {
  parentColor_ = false;
  color_ = color;
  Invalidate();
  AppearanceChanged();
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  UpdateToolTip();
}

void TControl::SetShowHint(bool showHint) {
  showHint_ = showHint;
  UpdateToolTip();
}

void TControl::UpdateToolTip() {
  peer_->SetHint(showHint_ ? hint_ : std::string());
}

void TControl::FontChanged() {
  // syncingFont_ tells a font taken from the parent from one set here; only the latter ends the
  // following.
  if (!syncingFont_) parentFont_ = false;
  Invalidate();
  AppearanceChanged();
  if (auto* holder = dynamic_cast<TWinControl*>(this)) holder->ParentFontChanged();
}

void TControl::SyncParentFont() {
  if (!parentFont_) return;
  syncingFont_ = true;
  Font.Assign(parent_.ChildFont());
  syncingFont_ = false;
}

void TControl::Mouse(const MouseInput& input) {
  const PixelScale scale{Zoom(), TPoint{}};
  switch (input.action) {
    case MouseAction::Press:
    case MouseAction::DoublePress: RaiseMouseDown(this, OnMouseDown, input, scale, leftPressed_); return;
    case MouseAction::Release:
      // The click area is in unzoomed pixels and scale carries the zoom. leftPressed_ links this
      // release to the earlier press.
      RaiseClick(this, OnClick, input, scale, Rect(0, 0, width_, height_), leftPressed_);
      return;
    case MouseAction::Move: return;  // taken, so that the parent sees none
  }
}
