// Draws the game's pictures and writes them as BMP files into the folder
// given on the command line, with the icon also as a PNG for desktop menus.
// Given a second folder, also writes the contact sheet there: PNGs of the
// art as the game shows it.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/forms/application.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exception.h"
#include "tools/contact_sheet.h"
#include "tools/png_file.h"
#include "tools/shuttle_art.h"
#include "tools/tile_sheet.h"

namespace {

// Draws one look of the shuttle as a picture of its own.
void DrawShuttlePicture(TBitmap& picture, art::ShuttleLook look) {
  picture.SetSize(art::kShuttleSize, art::kShuttleSize);
  art::DrawShuttle(picture.Canvas, 0, 0, look);
}

void SaveShuttle(const std::filesystem::path& file, art::ShuttleLook look) {
  TBitmap picture;
  DrawShuttlePicture(picture, look);
  picture.SaveToFile(file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: orvel_assets OUTPUT_FOLDER [CONTACT_SHEET_FOLDER]\n";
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
    TBitmap icon;
    DrawShuttlePicture(icon, art::ShuttleLook::Icon);
    art::SavePng(art::ImageOf(icon.Pixels()), folder / "orvel.png", 4);
    if (argc == 3) {
      // The game window is drawn off screen; nothing is shown.
      setenv("QT_QPA_PLATFORM", "offscreen", 0);
      TApplication application(argc, argv);
      art::WriteContactSheet(folder, argv[2]);
    }
  } catch (const Exception& e) {
    std::cerr << "orvel_assets: " << e.Message() << "\n";
    return 1;
  }
  return 0;
}
