// The controls' painter on a QPainter.
#pragma once

#include <QPainter>

#include "platform/forms/host/painter.h"

// Borrows a QPainter that must outlive it and be active while drawing. The painter's transform and
// clip apply to every call, and font, pen and hint changes remain on it afterwards.
class QtPainter final : public Painter {
 public:
  explicit QtPainter(QPainter& painter) : painter_(painter) {}

  void FillRect(const TRect& r, TColor color) override;
  void DrawText(const TRect& box, const std::string& text, const FontFace& font, TColor color,
                TextPlace place) override;
  void DrawPicture(const PixelBuffer& picture, TPoint at) override;
  void DrawPicture(const PixelBuffer& picture, const TRect& into) override;

 private:
  QPainter& painter_;
};
