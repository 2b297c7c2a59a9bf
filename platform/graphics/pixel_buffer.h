// The pixels a canvas draws on, row after row, 32 bits each as 0xFFRRGGBB
// (the layout screens and image files use), with the scratch marks that let
// one stroke touch each pixel once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/color.h"

struct PixelBuffer {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
  // Per pixel: the number of the last stroke that touched it.
  std::vector<uint16_t> strokeMarks;

  // Resizes to w x h; the overlapping part keeps its pixels, new pixels are black.
  void Resize(int32_t w, int32_t h);

  uint32_t* Row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint32_t* Row(int32_t y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

// The pixel value of a colour, and the colour of a pixel value.
constexpr uint32_t ToPixel(TColor c) {
  return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}
constexpr TColor ToColor(uint32_t p) {
  return (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu);
}
