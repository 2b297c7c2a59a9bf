// A rectangle of Color inside an outer and an inner bevel, one pixel each,
// with Caption centred in Font; it holds child controls, which align within
// the bevels.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/win_control.h"

// The look of one bevel.
enum TBevelCut {
  bvNone,
  bvLowered,  // shadow on the top and left, light on the bottom and right
  bvRaised,   // light on the top and left, shadow on the bottom and right
};

// A panel control that holds other controls.
class TPanel : public TControl, public TWinControl {
 public:
  // A raised panel of the dialog colour; destroys its controls.
  explicit TPanel(TWinControl& parent);
  ~TPanel() override;

  // The outer bevel (bvRaised until set) and the inner one (bvNone).
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut bevel);

 protected:
  void Paint(Painter& painter) override;
  void Resized() override { Realign(); }

 private:
  // As a holder of controls: its own peer, inside the bevels, its font and colour.
  ParentPeer& ClientPeer() const override { return Peer(); }
  TRect AlignRect() const override;
  const TFont& ChildFont() const override { return Font; }
  TColor ChildColor() const override { return Color(); }
  int Zoom() const override { return TControl::Zoom(); }

  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
};
