// Fuzz target: any bytes as a BMP file through the tile sheet's decoder. It
// must stay inside its buffers, and either give a whole picture of a size we
// allow or fail and leave the old picture as it was.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/graphics/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr uint32_t kOld = 0xFF123456u;
  PixelBuffer picture;
  picture.Resize(1, 1);
  picture.pixels[0] = kOld;
  if (DecodeBmp(std::span(data, size), picture)) {
    const size_t count = size_t(picture.width) * size_t(picture.height);
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() != count ||
        count * sizeof(uint32_t) > kMaxBmpBytes) {
      std::abort();
    }
  } else if (picture.width != 1 || picture.height != 1 || picture.pixels[0] != kOld) {
    std::abort();
  }
  return 0;
}
