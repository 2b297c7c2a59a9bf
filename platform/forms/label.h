// A line of text on its parent: Caption in Font, left-aligned or centred,
// from the top edge; the background is filled with Color unless Transparent.
#pragma once

#include "platform/forms/control.h"

// Where a line of text stands across its box.
enum TAlignment { taLeftJustify, taCenter };

// A text control, used as a button by its click and press events.
class TLabel : public TControl {
 public:
  // An empty, left-justified, opaque label.
  explicit TLabel(TWinControl& parent) : TControl(parent) {}

  // Left-justified or centred.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // Whether what lies beneath shows around the letters.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 protected:
  void Paint(Painter& painter) override;

 private:
  TAlignment alignment_ = taLeftJustify;
  bool transparent_ = false;
};
