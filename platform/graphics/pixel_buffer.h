// The pixels a canvas draws on, row after row, 32 bits each (see PixelOf),
// with the scratch marks that let one stroke touch each pixel once.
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

// A pixel's bytes come in the order the screen takes them, so that a picture
// goes out as it stands: on the desktop the word 0xFFRRGGBB (the layout of
// Qt's images and of X11's 24-bit visuals), in the browser the bytes red,
// green, blue, alpha of a canvas's image data, that is the word 0xFFBBGGRR.
// The top byte is always 0xFF.
#ifdef __EMSCRIPTEN__
inline constexpr int kRedShift = 0, kBlueShift = 16;
#else
inline constexpr int kRedShift = 16, kBlueShift = 0;
#endif

constexpr uint32_t PixelOf(uint8_t r, uint8_t g, uint8_t b) {
  return 0xFF000000u | uint32_t(r) << kRedShift | uint32_t(g) << 8 | uint32_t(b) << kBlueShift;
}
constexpr uint8_t RedOf(uint32_t p) { return uint8_t(p >> kRedShift); }
constexpr uint8_t GreenOf(uint32_t p) { return uint8_t(p >> 8); }
constexpr uint8_t BlueOf(uint32_t p) { return uint8_t(p >> kBlueShift); }

// The pixel value of a colour, and the colour of a pixel value.
constexpr uint32_t ToPixel(TColor c) { return PixelOf(uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)); }
constexpr TColor ToColor(uint32_t p) { return RGB(RedOf(p), GreenOf(p), BlueOf(p)); }
