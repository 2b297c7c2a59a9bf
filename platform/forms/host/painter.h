// What controls draw with: a painter a host hands to Paint, in the
// control's own pixels. Colours are plain $00BBGGRR values; pictures are
// never smoothed.
#pragma once

#include <string>

#include "platform/forms/font_face.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pixel_buffer.h"

// Where a line of text stands in its box.
enum class TextPlace {
  TopLeft,    // from the top left corner
  TopCenter,  // from the top edge, centred across
  Center,     // centred both ways
};

class Painter {
 public:
  virtual void FillRect(const TRect& r, TColor color) = 0;
  // One line of text, clipped to its box.
  virtual void DrawText(const TRect& box, const std::string& text, const FontFace& font, TColor color,
                        TextPlace place) = 0;
  // A picture at its size from `at`, or stretched into `into`.
  virtual void DrawPicture(const PixelBuffer& picture, TPoint at) = 0;
  virtual void DrawPicture(const PixelBuffer& picture, const TRect& into) = 0;

 protected:
  ~Painter() = default;
};
