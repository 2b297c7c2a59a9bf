/*
 * Builds the resized pixels aside, then swaps them in and clears the marks.
 */
#include "platform/graphics/pixel_buffer.h"

#include <algorithm>
#include <cstring>

void PixelBuffer::Resize(int32_t w, int32_t h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  std::vector<uint32_t> resized(static_cast<size_t>(w) * h, ToPixel(clBlack));
  const int32_t keepW = std::min(w, width);
  const int32_t keepH = std::min(h, height);
  for (int32_t y = 0; y < keepH; ++y) {
    std::memcpy(resized.data() + static_cast<size_t>(y) * w, Row(y), keepW * sizeof(uint32_t));
  }
  pixels = std::move(resized);
  strokeMarks.assign(static_cast<size_t>(w) * h, 0);
  // The size changes only now because Row(y) above steps through the old pixels by the old width.
  width = w;
  height = h;
}
