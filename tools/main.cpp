// Draws the game's pictures and writes them as BMP files into the folder
// given on the command line, with the icon also as a PNG for desktop menus.
#include <QImage>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/exception.h"
#include "tools/shuttle_art.h"
#include "tools/tile_sheet.h"

namespace {

// Draws one look of the shuttle as a picture of its own and saves it.
void SaveShuttle(const std::filesystem::path& file, art::ShuttleLook look) {
  TBitmap picture;
  picture.SetSize(art::kShuttleSize, art::kShuttleSize);
  art::DrawShuttle(picture.Canvas, 0, 0, look);
  picture.SaveToFile(file.string());
}

// The icon for the desktop's menus: a PNG, each pixel a square of `scale`.
void SaveIconPng(const std::filesystem::path& file, int scale) {
  TBitmap icon;
  icon.SetSize(art::kShuttleSize, art::kShuttleSize);
  art::DrawShuttle(icon.Canvas, 0, 0, art::ShuttleLook::Icon);
  const PixelBuffer& pixels = icon.Pixels();
  const QImage image(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                     pixels.width * 4, QImage::Format_RGB32);
  if (!image.scaled(pixels.width * scale, pixels.height * scale).save(QString::fromStdString(file.string()), "PNG")) {
    throw EFCreateError("cannot write " + file.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: orvel_assets OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    TBitmap sheet;
    art::DrawTileSheet(sheet);
    sheet.SaveToFile((folder / "Orvel.bmp").string());
    SaveShuttle(folder / "shuttle.bmp", art::ShuttleLook::OnTeal);
    SaveShuttle(folder / "shuttle_black.bmp", art::ShuttleLook::OnBlack);
    SaveShuttle(folder / "orvel_icon.bmp", art::ShuttleLook::Icon);
    SaveIconPng(folder / "orvel.png", 4);
  } catch (const Exception& e) {
    std::cerr << "orvel_assets: " << e.Message() << "\n";
    return 1;
  }
  return 0;
}
