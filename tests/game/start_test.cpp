// START: the first-stage state a new game begins from, whatever the window
// was showing when the label was clicked.
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/rtl/random.h"
#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// What the window shows when START is clicked.
enum class Situation { Demonstration, Playing, GameOver, VictoryFlight };

class StartTest : public GameTest {
 protected:
  // Brings the window into a situation far from a fresh first stage.
  void Enter(Situation situation) {
    switch (situation) {
      case Situation::Demonstration:
        Tick(5);
        break;
      case Situation::Playing:
        Start();
        Tick(100);  // the terrain has scrolled and fed rows
        Stage = 2;
        StageHits = 7;
        MotherHits = 3;
        LapRows = 123;
        Descent = 300;
        W().Panel5->SetVisible(false);
        W().Panel4->SetVisible(false);
        Player().Active = 0;
        Player().X = 17;
        Player().Y = 33;
        Enemy(1).Active = 0;
        Enemy(3).Moving = 0;
        Enemy(4).Shape = 2;
        Mother().Active = 1;
        Mother().X = 50;
        Mother().Y = 60;
        ShapeTable[1].Tiles[0] = 20;
        ShapeTable[5].Tiles[3] = 99;
        break;
      case Situation::GameOver:
        Start();
        for (TPanel* indicator : {W().Panel5, W().Panel4, W().Panel3, W().Panel2}) indicator->SetVisible(false);
        GameProbe::KillPlayer(W());
        Tick(3);
        break;
      case Situation::VictoryFlight:
        Start();
        Mother().Active = 0;
        VictoryFlight = 1;
        W().Panel6->SetCaption("YOU ARE WINNER!!");
        W().Panel6->SetVisible(true);
        ParkEnemies();
        Player().X = 224;
        Tick(10);  // the escorts fly in formation
        break;
    }
  }

  // The state of a fresh first stage, the enemies' phases the next five
  // draws of `phases`.
  void ExpectFirstStage(ExpectedRandom& phases) {
    EXPECT_EQ(GameRunning, 1);
    EXPECT_EQ(VictoryFlight, 0);
    EXPECT_EQ(Stage, 0);
    EXPECT_EQ(StageHits, 0);
    EXPECT_EQ(MotherHits, 0);
    EXPECT_EQ(Player().Active, 1);
    EXPECT_EQ(Player().Shape, 0);
    EXPECT_EQ(Player().X, 240);
    EXPECT_EQ(Player().Y, 400);
    const uint8_t shapes[5] = {1, 2, 4, 5, 6};
    const int32_t xs[5] = {70, 155, 240, 325, 410};  // 85 i + 70
    for (int e = 0; e < 5; ++e) {
      EXPECT_EQ(Enemy(e).Active, 1) << e;
      EXPECT_EQ(Enemy(e).Shape, shapes[e]) << e;
      EXPECT_EQ(Enemy(e).X, xs[e]) << e;
      EXPECT_EQ(Enemy(e).Y, -100) << e;
      EXPECT_EQ(Enemy(e).Moving, 1) << e;
      EXPECT_EQ(Enemy(e).Phase, phases.Next(21)) << e;
    }
    // One shell: tiles 28, 29, 44, 45 and, for shapes 2 and 5, two further on.
    for (int shape : {1, 4, 6}) {
      const auto& t = ShapeTable[shape].Tiles;
      EXPECT_EQ(std::vector<int>({t[0], t[1], t[2], t[3]}), std::vector<int>({28, 29, 44, 45})) << shape;
    }
    for (int shape : {2, 5}) {
      const auto& t = ShapeTable[shape].Tiles;
      EXPECT_EQ(std::vector<int>({t[0], t[1], t[2], t[3]}), std::vector<int>({30, 31, 46, 47})) << shape;
    }
    EXPECT_EQ(Mother().Active, 0);
    EXPECT_EQ(Mother().Shape, 3);
    EXPECT_EQ(Mother().X, 144);
    EXPECT_EQ(Mother().Y, -192);
    for (int s = FirstEscortSlot; s <= LastEscortSlot; ++s) EXPECT_EQ(Slots[s].Active, 0) << s;
    EXPECT_EQ(Descent, -200);
    EXPECT_EQ(MapRow, 28);
    EXPECT_EQ(RingTop, 16);
    EXPECT_EQ(RingFeedY, 0);
    EXPECT_EQ(LapRows, 0);
    for (TPanel* indicator : {W().Panel2, W().Panel3, W().Panel4, W().Panel5}) EXPECT_TRUE(indicator->Visible());
    EXPECT_FALSE(W().Panel6->Visible());
    EXPECT_EQ(W().Panel6->Caption(), "Game Over");
    EXPECT_EQ(W().Label2->Font.Color(), clRed);
  }

  // The ring holds map rows 0 to 27, row r at ring row 27 - r.
  void ExpectRingFromRowZero() {
    for (int r = 0; r <= 27; ++r) {
      for (int c = 0; c < MapColumns; ++c) {
        const TColor want = TerrainPixel(TerrainMap[c * MapRows + r], 3, 5);
        ASSERT_EQ(BackRing->Canvas.Pixel(16 * c + 3, 16 * (27 - r) + 5), want) << "column " << c << " row " << r;
      }
    }
  }
};

// START clicked in each situation of the window.
class StartFromTest : public StartTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(StartFromTest, BeginsTheFirstStageFromEverySituation) {
  Enter(GetParam());
  BackRing->Canvas.Brush.Color = clBlack;
  BackRing->Canvas.FillRect(Rect(0, 0, 480, 448));
  const std::vector<uint8_t> map(std::begin(TerrainMap), std::end(TerrainMap));
  const std::vector<uint32_t> window = W().Canvas.Target().pixels;
  const TPen pen = W().Canvas.Pen;
  const TColor brush = W().Canvas.Brush.Color;
  const uint32_t beeps = Beeps();

  RandSeed = 7;
  Start();

  // The phases come from the running sequence: seed 7 gives 4, 17, 5, 14, 1.
  ExpectedRandom phases{7};
  ExpectFirstStage(phases);
  ExpectRingFromRowZero();
  // The same terrain as before; nothing drawn on the window, no sound, the
  // window's pen and brush as the tick left them.
  EXPECT_TRUE(std::equal(map.begin(), map.end(), std::begin(TerrainMap)));
  EXPECT_EQ(W().Canvas.Target().pixels, window);
  EXPECT_EQ(W().Canvas.Pen.Mode, pen.Mode);
  EXPECT_EQ(W().Canvas.Pen.Color, pen.Color);
  EXPECT_EQ(W().Canvas.Pen.Width, pen.Width);
  EXPECT_EQ(W().Canvas.Brush.Color, brush);
  EXPECT_EQ(Beeps(), beeps);

  // The mouse steers again: dx = 256 - 0, 256 div 8 = 32; dy = 400, 400 div 8 = 50.
  W().FormMouseMove(nullptr, 0, 0, 0);
  EXPECT_EQ(Player().X, 208);
  EXPECT_EQ(Player().Y, 350);
}

// The test name of a situation.
std::string SituationName(const ::testing::TestParamInfo<Situation>& info) {
  const char* const names[] = {"Demonstration", "Playing", "GameOver", "VictoryFlight"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Situations, StartFromTest,
                         ::testing::Values(Situation::Demonstration, Situation::Playing, Situation::GameOver,
                                           Situation::VictoryFlight),
                         SituationName);

TEST_F(StartTest, TwoStartsInARowDifferOnlyInThePhases) {
  RandSeed = 7;
  ExpectedRandom phases{7};
  Start();
  ExpectFirstStage(phases);  // 4, 17, 5, 14, 1
  Start();
  ExpectFirstStage(phases);  // the next five draws: 4, 4, 13, 15, 0
  ExpectRingFromRowZero();
}

}  // namespace
