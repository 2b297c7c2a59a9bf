// Writes the raster picture as the desktop build draws it, in the bytes a
// browser canvas's image data holds, for the browser test to compare.
// Usage: raster_expected <tile sheet> <output file>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/rtl/exception.h"
#include "tests/web/raster_picture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: raster_expected <tile sheet> <output file>\n");
    return 2;
  }
  try {
    TBitmap sheet;
    sheet.LoadFromFile(argv[1]);
    TBitmap picture;
    DrawRasterPicture(sheet, picture);
    const std::vector<uint8_t> rgba = RgbaBytes(picture.Pixels());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(rgba.data()), std::streamsize(rgba.size()));
    if (!out) {
      std::fprintf(stderr, "raster_expected: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "raster_expected: %s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}
