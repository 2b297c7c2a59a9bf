// The painter of a control on the page: each stroke one import.
#pragma once

#include "platform/forms/host/painter.h"

class WebPainter final : public Painter {
 public:
  explicit WebPainter(int control) : control_(control) {}

  void FillRect(const TRect& r, TColor color) override;
  void DrawText(const TRect& box, const std::string& text, const FontFace& font, TColor color,
                TextPlace place) override;
  void DrawPicture(const PixelBuffer& picture, TPoint at) override;
  void DrawPicture(const PixelBuffer& picture, const TRect& into) override;

 private:
  int control_;
};

// A font's style as the page takes it: bold 1, italic 2.
int PageFontStyle(const FontFace& font);
// The em size the page draws a font at.
int PageFontPixels(const FontFace& font);
