// Draws the game's pictures and writes them as BMP files into the folder
// given on the command line.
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
  } catch (const Exception& e) {
    std::cerr << "orvel_assets: " << e.Message() << "\n";
    return 1;
  }
  return 0;
}
