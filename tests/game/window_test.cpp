// The game window as it is made: controls, start-up state, closing, and a
// tile sheet that cannot be loaded.
#include <unistd.h>

#include <fstream>

#include "platform/forms/application.h"
#include "platform/rtl/random.h"
#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

TEST_F(GameTest, WindowAndBarAsDesigned) {
  EXPECT_EQ(W().Caption(), "Orvel ver1.1");
  EXPECT_EQ(W().ClientWidth(), 480);
  EXPECT_EQ(W().ClientHeight(), 455);
  EXPECT_EQ(W().BorderStyle(), bsDialog);
  EXPECT_EQ(W().Cursor(), crCross);
  EXPECT_EQ(W().Panel1->Top(), 425);
  EXPECT_EQ(W().Panel1->Height(), 30);
  EXPECT_EQ(W().Panel1->Width(), 480);
  EXPECT_EQ(W().Label2->Caption(), "START");
  EXPECT_EQ(W().Label2->Hint(), "ゲームを始めます");
  EXPECT_EQ(W().Label2->Font.Color(), clWhite);
  EXPECT_EQ(W().Label1->Caption(), "?");
  EXPECT_EQ(W().Label1->Hint(), "左：ヘルプ、右：バージョン情報");
  EXPECT_EQ(W().Label1->Font.Color(), clYellow);
  const TRect indicators[4] = {W().Panel2->BoundsRect(), W().Panel3->BoundsRect(), W().Panel4->BoundsRect(),
                               W().Panel5->BoundsRect()};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(indicators[i].Left, 95 + 31 * i);
    EXPECT_EQ(indicators[i].Top, 1);
    EXPECT_EQ(indicators[i].Width(), 28);
  }
  EXPECT_TRUE(W().Panel5->Visible());
  EXPECT_FALSE(W().Panel6->Visible());
  EXPECT_EQ(W().Panel6->Caption(), "Game Over");
  EXPECT_EQ(W().Image1->Picture.Width(), 32);
  EXPECT_EQ(W().Image1->Picture.Canvas.Pixel(0, 0), RGB(0, 127, 127));  // the teal ground
}

TEST_F(GameTest, StartUpStateIsTheDemonstration) {
  // The generator, untouched since program start, made the map's 9,501
  // draws before the enemies took theirs.
  const int32_t heights[5] = {-64, -99, -29, -75, -57};
  const uint8_t phases[5] = {20, 9, 9, 0, 8};
  for (int e = 0; e < 5; ++e) {
    EXPECT_EQ(Enemy(e).Active, 1);
    EXPECT_EQ(Enemy(e).Shape, EnemyShapes[e]);
    EXPECT_EQ(Enemy(e).X, 85 * e + 70);
    EXPECT_EQ(Enemy(e).Y, heights[e]) << e;
    EXPECT_EQ(Enemy(e).Phase, phases[e]) << e;
    EXPECT_EQ(Enemy(e).Moving, 1);
  }
  EXPECT_EQ(Mother().Active, 1);
  EXPECT_EQ(Mother().Shape, 3);
  EXPECT_EQ(Mother().X, 144);
  EXPECT_EQ(Mother().Y, -192);
  EXPECT_EQ(Player().Active, 0);
  EXPECT_EQ(GameRunning, 0);
  EXPECT_EQ(MapRow, 28);
  EXPECT_EQ(RingTop, 16);
  // Four shells: the armour of the table at program start.
  EXPECT_EQ(ShapeTable[1].Tiles[0], 16);
  EXPECT_EQ(ShapeTable[2].Tiles[0], 18);
  EXPECT_EQ(ShapeTable[3].Tiles[13 * 12 - 1], 238);
  EXPECT_TRUE(W().Timer1->Enabled());
  EXPECT_EQ(W().Timer1->Interval(), 20u);
}

TEST_F(GameTest, DemonstrationFrameShowsMapRowsZeroToTwentySixStill) {
  Tick(3);
  // Frame row y shows map row 26 - y div 16: row 0 at the bottom, where the
  // bar hides its lowest 7 pixel rows on the window.
  for (int y = 0; y < 432; ++y) {
    const int row = 26 - y / 16;
    EXPECT_EQ(FrameBitmap->Canvas.Pixel(16 + 3, 16 + y), TerrainPixel(TerrainMap[row], 3, y % 16)) << y;
  }
  EXPECT_EQ(W().Canvas.Pixel(3, 430), CLR_INVALID);  // the bar
  EXPECT_EQ(MapRow, 28);
}

TEST_F(GameTest, ClosingStopsTheTickAndFreesTheBitmaps) {
  TCloseAction action = caHide;
  W().FormClose(window_.get(), action);
  EXPECT_EQ(action, caHide);
  EXPECT_FALSE(W().Timer1->Enabled());
  EXPECT_EQ(TileSheet, nullptr);
  EXPECT_EQ(TileMask, nullptr);
  EXPECT_EQ(BackRing, nullptr);
  EXPECT_EQ(FrameBitmap, nullptr);
}

// A window made where the sheet cannot be read.
class BadSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeUnit();
    RandSeed = 0;
    saved_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / ("orvel_bad_sheet_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    Application->OnException = [this](const std::exception& e) { reports_.push_back(std::string(e.what()) + "."); };
  }
  void TearDown() override {
    Application->OnException = nullptr;
    std::filesystem::current_path(saved_);
    std::filesystem::remove_all(dir_);
  }
  // Makes the window through the application, which reports a failed creation.
  void MakeWindow() { Application->CreateForm(Rei50_10); }
  void ExpectNothingBuilt() {
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(TileMask, nullptr);
    EXPECT_EQ(BackRing, nullptr);
    EXPECT_EQ(FrameBitmap, nullptr);
    EXPECT_EQ(TerrainMap[0], 0);
    EXPECT_EQ(Slots[MotherSlot].Active, 0);
    EXPECT_FALSE(Rei50_10->Timer1->Enabled());  // no tick on missing bitmaps
  }
  std::filesystem::path saved_, dir_;
  std::vector<std::string> reports_;
};

TEST_F(BadSheetTest, MissingSheetIsReportedWithItsFullPath) {
  MakeWindow();
  ExpectNothingBuilt();
  EXPECT_EQ(reports_[0], "ﾌｧｲﾙ " + (std::filesystem::current_path() / "Orvel.bmp").string() + " は開けません.");
  EXPECT_EQ(TileSheetFileName(), std::filesystem::current_path().string() + "/Orvel.bmp");
}

// A current folder deleted under the program has no path: the sheet is
// looked for by its bare name, which the report then shows.
TEST_F(BadSheetTest, VanishedFolderIsReportedAsTheSheetsBareName) {
  std::filesystem::remove_all(dir_);
  MakeWindow();
  ExpectNothingBuilt();
  EXPECT_EQ(reports_[0], "ﾌｧｲﾙ Orvel.bmp は開けません.");
}

TEST_F(BadSheetTest, InvalidSheetIsReportedAsAnInvalidBitmap) {
  std::ofstream(dir_ / "Orvel.bmp") << "BM this is not a bitmap";
  MakeWindow();
  ExpectNothingBuilt();
  EXPECT_EQ(reports_[0], "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です.");
}

}  // namespace
