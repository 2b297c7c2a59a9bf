// The browser's raster test page: the tile sheet from the page's data through
// our BMP reader, the raster picture drawn from it, and its pixels put on the
// page's canvas. The page's status line says "drawn", or why not. The page
// may name another sheet as the program's argument.
#include <emscripten.h>

#include <exception>
#include <string>
#include <vector>

#include "platform/rtl/exception.h"
#include "tests/web/raster_picture.h"

namespace {

EM_JS(void, ShowPicture, (const uint8_t* rgba, int32_t width, int32_t height), {
  const canvas = document.getElementById('picture');
  canvas.width = width;
  canvas.height = height;
  const bytes = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
  canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
});

EM_JS(void, ShowStatus, (const char* text), { document.getElementById('status').textContent = UTF8ToString(text); });

}  // namespace

int main(int argc, char** argv) {
  try {
    TBitmap sheet;
    sheet.LoadFromFile(argc > 1 ? argv[1] : "Orvel.bmp");
    TBitmap picture;
    DrawRasterPicture(sheet, picture);
    const std::vector<uint8_t> rgba = RgbaBytes(picture.Pixels());
    ShowPicture(rgba.data(), picture.Width(), picture.Height());
    ShowStatus("drawn");
  } catch (const Exception& e) {
    ShowStatus(e.Message().c_str());
  }
  return 0;
}
