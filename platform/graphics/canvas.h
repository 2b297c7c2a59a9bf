// A drawing surface's canvas: one pen, one brush and one copy mode that keep
// their values between calls, and the drawing operations the game uses.
// Everything clips to the surface and to its clip holes; nothing reads or
// writes outside a buffer, whatever the coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pixel_buffer.h"

class TBitmap;

enum TPenMode { pmCopy, pmXor };

// Raster operations of rectangle copies.
using TCopyMode = uint32_t;
constexpr TCopyMode SRCCOPY = 0xCC0020;     // dest := source
constexpr TCopyMode SRCPAINT = 0xEE0086;    // dest := dest OR source
constexpr TCopyMode SRCAND = 0x8800C6;      // dest := dest AND source
constexpr TCopyMode MERGEPAINT = 0xBB0226;  // dest := dest OR NOT source

struct TPen {
  int32_t Width = 1;
  TColor Color = clBlack;
  TPenMode Mode = pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
};

class TCanvas {
 public:
  explicit TCanvas(PixelBuffer& target) : target_(target) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TCopyMode CopyMode = SRCCOPY;
  // Called after every operation that changed pixels.
  std::function<void()> OnChange;

  // The bounding box of every pixel changed since the last TakeDamage,
  // within the surface (empty if none); what a window must show again.
  TRect Damage() const { return damage_; }
  TRect TakeDamage() {
    const TRect damage = damage_;
    damage_ = TRect{};
    return damage;
  }

  // Sets the pen position.
  void MoveTo(int32_t x, int32_t y);
  // Draws from the pen position up to, not including, (x, y); then moves there.
  void LineTo(int32_t x, int32_t y);
  TPoint PenPos() const { return penPos_; }

  // A closed polygon filled with the brush, then outlined with the pen.
  void Polygon(std::span<const TPoint> points);
  void Polygon(std::initializer_list<TPoint> points) {
    Polygon(std::span<const TPoint>(points.begin(), points.size()));
  }
  // The ellipse inside the box (x1, y1) to (x2, y2), right and bottom
  // exclusive, filled with the brush and outlined with the pen.
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Fills a rectangle with the brush colour.
  void FillRect(const TRect& rect);

  // Copies source's rectangle src onto dest through CopyMode; rectangles of
  // different sizes stretch without smoothing.
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& src);
  // A picture with transparent parts, in one pass: dest := (dest OR mask)
  // AND source, the same as a SRCPAINT copy of the mask followed by a SRCAND
  // copy of the source, one to one from the same rectangle src of both.
  void TransparentCopy(const TRect& dest, const TCanvas& mask, const TCanvas& source, const TRect& src);
  // Copies a bitmap's rectangle, every pixel of the colour `color` becoming
  // the brush colour.
  void BrushCopy(const TRect& dest, const TBitmap& source, const TRect& src, TColor color);

  // The colour of one pixel; CLR_INVALID outside the surface or in a hole.
  TColor Pixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, TColor color);

  // Rectangles that drawing leaves alone (a window's child controls).
  static constexpr size_t kMaxClipHoles = 8;
  void SetClipHoles(std::span<const TRect> holes);

  int32_t Width() const { return target_.width; }
  int32_t Height() const { return target_.height; }
  const PixelBuffer& Target() const { return target_; }

 private:
  bool Visible(int32_t x, int32_t y) const;
  std::span<const TRect> Holes() const { return std::span<const TRect>(holes_.data(), holeCount_); }
  // Calls fn(x0, x1) for each visible run of pixels x0 <= x < x1 of row y
  // within [left, right).
  template <typename RunFn>
  void ForEachVisibleRun(int32_t y, int32_t left, int32_t right, RunFn fn) const;
  void FillRun(int32_t y, int32_t x0, int32_t x1, TColor color);
  // One stroke of the pen: each pixel it covers changes once.
  void BeginStroke();
  void StrokePoint(int32_t x, int32_t y);
  void StrokeLine(TPoint from, TPoint to);
  void PlotOnce(uint32_t& pixel, size_t index);
  template <typename PixelOp>
  void CopyPixels(const TRect& dest, const PixelBuffer& source, const TRect& src, PixelOp op);
  // The box from (left, top) to (right, bottom), exclusive, clipped to the surface.
  TRect SurfaceBox(int64_t left, int64_t top, int64_t right, int64_t bottom) const;
  // Adds what an operation touched to the damage and reports the change.
  void Changed(const TRect& touched);

  PixelBuffer& target_;
  TPoint penPos_;
  uint16_t stroke_ = 0;
  std::array<TRect, kMaxClipHoles> holes_{};
  size_t holeCount_ = 0;
  TRect damage_{};
};
