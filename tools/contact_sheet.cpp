#include "platform/forms/qt/widgets.h"
#include "tools/contact_sheet.h"

#include <QPainter>
#include <QWidget>

#include "game/Rei_10.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/random.h"
#include "tools/png_file.h"

namespace art {

namespace {

constexpr int kTile = 16;

// The game of the playing screen: the pointer where the ship is steered,
// and the ticks played before the laser is fired.
constexpr int kPlayX = 232, kPlayY = 360, kPlayTicks = 90;

// The game window as it shows on a screen of `scale` device pixels per pixel,
// its controls included.
QImage WindowPicture(QWidget& window, int scale) {
  QImage picture(window.size() * scale, QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::black);
  window.render(&picture);
  return picture;
}

// The sheet's tiles at 4x, a dark gap between them so that each stands
// alone; their transparent white shows as white.
QImage TilesPicture(const TBitmap& sheet) {
  constexpr int kScale = 4, kGap = 4, kPitch = kScale * kTile + kGap;
  const QImage tiles = ImageOf(sheet.Pixels());
  QImage picture(16 * kPitch + kGap, 16 * kPitch + kGap, QImage::Format_RGB32);
  picture.fill(QColor(40, 40, 48));
  QPainter painter(&picture);
  for (int n = 0; n < 256; ++n) {
    const QRect from(kTile * (n % 16), kTile * (n / 16), kTile, kTile);
    const QRect to(kGap + kPitch * (n % 16), kGap + kPitch * (n / 16), kScale * kTile, kScale * kTile);
    painter.drawImage(to, tiles, from);
  }
  return picture;
}

// The game window after its creation and first tick, made in the sheet's
// folder as the game is started there, then a few seconds into a game:
// START, the ship steered up the middle and a laser fired. Randomize reads
// a fixed clock, so that the beams and the enemies' fire come out the same
// every time.
void WriteScreens(const std::filesystem::path& sheetFolder, const std::filesystem::path& folder) {
  const std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(sheetFolder);
  Rei_10::InitializeUnit();
  RandSeed = 0;
  RandomizeClock = [] { return uint32_t{0}; };
  Rei_10::TRei50_10 window;
  window.FormCreate(&window);
  std::filesystem::current_path(saved);
  window.Timer1Timer(&window);
  for (const int scale : {1, 2}) {
    SavePng(WindowPicture(*WidgetOf(window), scale), folder / ("demonstration_" + std::to_string(scale) + "x.png"));
  }
  window.Label2Click(&window);
  for (int tick = 0; tick < kPlayTicks; ++tick) {
    window.FormMouseMove(&window, 0, kPlayX, kPlayY);
    window.Timer1Timer(&window);
  }
  window.FormClick(&window);
  SavePng(WindowPicture(*WidgetOf(window), 1), folder / "playing_1x.png");
}

}  // namespace

void WriteContactSheet(const std::filesystem::path& sheetFolder, const std::filesystem::path& folder) {
  const std::filesystem::path sheets = std::filesystem::absolute(sheetFolder);
  const std::filesystem::path out = std::filesystem::absolute(folder);
  std::filesystem::create_directories(out);
  WriteScreens(sheets, out);
  TBitmap sheet;
  sheet.LoadFromFile((sheets / "Orvel.bmp").string());
  SavePng(TilesPicture(sheet), out / "tiles_4x.png");
}

}  // namespace art
