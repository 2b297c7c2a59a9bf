// Draws the game's pictures and writes them as BMP files into the folder
// given on the command line, and the desktop's icons as PNG files in its
// icons/ folder.
// Given a second folder, also writes the contact sheet there: PNGs of the
// art as the game shows it.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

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

// A size of the desktop's icons, drawn from the shuttle of side `side`
// blown up by a whole factor, so that every pixel stays a sharp square.
struct IconSize {
  int size;
  int side;
};
constexpr IconSize kIconSizes[] = {{16, 16}, {24, 24}, {32, 32}, {48, 24}, {64, 32}, {128, 32}, {256, 32}};

// Writes icons/orvel_<size>.png for every size.
void SaveDesktopIcons(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "icons");
  for (const IconSize& icon : kIconSizes) {
    TBitmap shuttle;
    shuttle.SetSize(icon.side, icon.side);
    art::DrawDesktopShuttle(shuttle.Canvas, icon.side);
    art::SavePng(art::WithTransparent(art::ImageOf(shuttle.Pixels()), art::kDesktopIconTransparent),
                 folder / "icons" / ("orvel_" + std::to_string(icon.size) + ".png"), icon.size / icon.side);
  }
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
    SaveDesktopIcons(folder);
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
