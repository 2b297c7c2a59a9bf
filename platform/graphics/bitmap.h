// An off-screen picture with its canvas; loads and saves BMP files.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/canvas.h"
#include "platform/graphics/pixel_buffer.h"

class TBitmap {
 private:
  PixelBuffer buffer_;  // declared first: Canvas draws on it

 public:
  TBitmap() : Canvas(buffer_) {}
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  TCanvas Canvas;

  int32_t Width() const { return buffer_.width; }
  int32_t Height() const { return buffer_.height; }
  // Resizing keeps the pixels of the overlapping part; new pixels are black.
  void SetWidth(int32_t width) { SetSize(width, buffer_.height); }
  void SetHeight(int32_t height) { SetSize(buffer_.width, height); }
  void SetSize(int32_t width, int32_t height);

  // Loads a BMP file; the bitmap takes the file's size. Raises EFOpenError
  // when the file cannot be opened and EInvalidGraphic when it holds no
  // valid bitmap; the bitmap is then unchanged.
  void LoadFromFile(const std::string& fileName);
  // Loads a BMP file's bytes held in memory; raises EInvalidGraphic when they
  // are no valid bitmap.
  void LoadFromMemory(std::span<const uint8_t> bytes);
  // Writes a 24-bit BMP file; raises EFCreateError when it cannot be written.
  void SaveToFile(const std::string& fileName) const;

  const PixelBuffer& Pixels() const { return buffer_; }
};
