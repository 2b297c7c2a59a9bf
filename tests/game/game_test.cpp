/*
 * Builds the tile sheet once per process and gives every test a fresh window, created with the
 * sheet's folder as current directory. SetUp gathers reported exceptions in reports_, and TearDown
 * fails the test if there are any.
 */
#include "tests/game/game_test.h"

#include "platform/forms/application.h"
#include "platform/rtl/random.h"

using namespace Rei_10;

std::filesystem::path TestSheetFolder() {
  // Runs on the first call only; the process id keeps test processes running side by side in
  // separate folders.
  static const std::filesystem::path folder = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("orvel_game_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    TBitmap sheet;
    sheet.SetSize(256, 256);
    for (int n = 0; n < 256; ++n) {
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
          const TColor c = n < 16 ? TerrainPixel(n, x, y) : SpriteWhite(x, y) ? clWhite : SpritePixel(n, x, y);
          sheet.Canvas.SetPixel(16 * (n % 16) + x, 16 * (n / 16) + y, c);
        }
      }
    }
    // Must follow the loop, which paints this pixel white: it is pixel (0, 12) of tile 49, and 12
    // is a multiple of 4.
    sheet.Canvas.SetPixel(16, 60, clTeal);
    sheet.SaveToFile((dir / "Orvel.bmp").string());
    return dir;
  }();
  return folder;
}

void GameTest::SetUp() {
  InitializeUnit();
  RandSeed = 0;
  reports_.clear();
  Application->OnException = [this](const std::exception& e) { reports_.push_back(e.what()); };
  savedDirectory_ = std::filesystem::current_path();
  std::filesystem::current_path(TestSheetFolder());
  window_ = std::make_unique<TRei50_10>();
  window_->FormCreate(window_.get());
  // Read last, so that Beeps() leaves out anything sounded during creation.
  beepsAtStart_ = MessageBeepCount();
}

void GameTest::TearDown() {
  window_.reset();
  std::filesystem::current_path(savedDirectory_);
  Application->OnException = nullptr;
  // The message is evaluated only on failure, so front() never meets an empty list.
  EXPECT_TRUE(reports_.empty()) << reports_.front();
}

void GameTest::Tick(int n) {
  for (int i = 0; i < n; ++i) W().Timer1Timer(nullptr);
}

void GameTest::ParkEnemies() {
  for (int e = 0; e < 5; ++e) Enemy(e).Active = 0;
}

uint32_t GameTest::Beeps() const { return MessageBeepCount() - beepsAtStart_; }
