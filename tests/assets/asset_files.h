// Opening the committed picture files of assets/ for the tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

// The full path of a file in assets/.
inline std::string AssetPath(const std::string& name) { return std::string(ORVEL_ASSETS_DIR) + "/" + name; }

// The picture loaded from a file in assets/.
inline std::unique_ptr<TBitmap> LoadAsset(const std::string& name) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromFile(AssetPath(name));
  return bitmap;
}

// The bits per pixel in a BMP file's header (the 16-bit field at byte 28), or 0.
inline int BmpBitsPerPixel(const std::string& name) {
  std::ifstream in(AssetPath(name), std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 30 || bytes[0] != 'B' || bytes[1] != 'M') return 0;
  return bytes[28] | bytes[29] << 8;
}
