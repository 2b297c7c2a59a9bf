// The page's canvases take pixels as bytes red, green, blue, alpha; ours
// are 0xFFRRGGBB words.
#pragma once

#include <cstdint>

// One of our pixels in the canvas's order, read as a little-endian word.
constexpr uint32_t ToCanvasPixel(uint32_t p) { return (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16; }

// Copies `count` pixels from `from` into `to`, in the canvas's order.
inline void CopyToCanvas(const uint32_t* from, uint32_t* to, int count) {
  for (int i = 0; i < count; ++i) to[i] = ToCanvasPixel(from[i]);
}
