// The ship's laser: the hit window, the bursts, the shells and the stages.
#include <array>
#include <vector>

#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// A game in its first stage, the squadron as START lines it up above the
// window (out of reach), the ship at (200, 300) with its beam at x = 216; the
// window pen left in XOR by a demonstration tick.
class LaserTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Tick();
    Start();
    Player().X = kShipX;
    Player().Y = kShipY;
  }
  // A left click on the window.
  void Click() { W().FormClick(nullptr); }
  // All five enemies in play at their START places above the window.
  void LineUp() {
    for (int e = 0; e < 5; ++e) PutEnemy(e, 85 * e + 70, -100);
  }
  // Enemy e in play at (x, y).
  void PutEnemy(int e, int32_t x, int32_t y) {
    Enemy(e).Active = 1;
    Enemy(e).X = x;
    Enemy(e).Y = y;
  }
  // Gives one enemy shape the armour whose first tile is t.
  static void Wear(int shape, uint8_t t) {
    ShapeTable[shape].Tiles[0] = t;
    ShapeTable[shape].Tiles[1] = uint8_t(t + 1);
    ShapeTable[shape].Tiles[2] = uint8_t(t + 16);
    ShapeTable[shape].Tiles[3] = uint8_t(t + 17);
  }
  // Gives the squadron one armour: first tile tA in the first look, tB in the second.
  static void WearAll(uint8_t tA, uint8_t tB) {
    for (int shape : {1, 4, 6}) Wear(shape, tA);
    for (int shape : {2, 5}) Wear(shape, tB);
  }
  // The four tile numbers of an enemy shape.
  static std::array<uint8_t, 4> Tiles(int shape) {
    const auto& t = ShapeTable[shape].Tiles;
    return {t[0], t[1], t[2], t[3]};
  }
  // Window pixels that differ from `before` outside the two columns of the beam.
  int ChangedBesideTheBeam(const std::vector<uint32_t>& before) const {
    const auto& now = window_->Canvas.Target();
    int changed = 0;
    for (int32_t y = 0; y < now.height; ++y) {
      for (int32_t x = 0; x < now.width; ++x) {
        if (x == kBeamX - 1 || x == kBeamX) continue;
        const size_t i = size_t(y) * now.width + x;
        changed += now.pixels[i] != before[i];
      }
    }
    return changed;
  }
  // The ship's place and the column its beam runs up (with the one left of it).
  static constexpr int32_t kShipX = 200, kShipY = 300, kBeamX = kShipX + 16;
};

TEST_F(LaserTest, HitWithinThreePixelsOfTheShipsX) {
  // ex + 12 < 216 < ex + 20 holds for ex from 197 to 203.
  for (int d = -6; d <= 6; ++d) {
    StageHits = 0;
    PutEnemy(0, kShipX + d, 100);
    const uint32_t beeps = Beeps();
    Click();
    const bool hit = d >= -3 && d <= 3;
    EXPECT_EQ(Enemy(0).Active, hit ? 0 : 1) << d;
    EXPECT_EQ(StageHits, hit ? 1 : 0) << d;
    EXPECT_EQ(Beeps() - beeps, hit ? 1u : 0u) << d;
  }
}

TEST_F(LaserTest, HitOnlyBetweenTheTopEdgeAndTheShipsNose) {
  struct Case {
    int32_t ey;
    bool hit;
  };
  for (const Case c : {Case{-20, false}, Case{0, false}, Case{1, true}, Case{kShipY - 1, true}, Case{kShipY, false},
                       Case{kShipY + 1, false}}) {
    StageHits = 0;
    PutEnemy(0, kShipX, c.ey);
    Click();
    EXPECT_EQ(Enemy(0).Active, c.hit ? 0 : 1) << c.ey;
    EXPECT_EQ(StageHits, c.hit ? 1 : 0) << c.ey;
  }
}

TEST_F(LaserTest, AnInactiveEnemyIsNotHit) {
  PutEnemy(0, kShipX, 100);
  Enemy(0).Active = 0;
  Click();
  EXPECT_EQ(StageHits, 0);
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(LaserTest, ALostShipNeitherFiresNorHits) {
  PutEnemy(0, kShipX, 100);
  Player().Active = 0;
  const auto before = Picture();
  Click();
  EXPECT_EQ(Enemy(0).Active, 1);
  EXPECT_EQ(StageHits, 0);
  EXPECT_EQ(Beeps(), 0u);
  EXPECT_TRUE(Picture() == before);
}

TEST_F(LaserTest, AMissStillDrawsTheRedBeamToTheTopEdge) {
  PutEnemy(0, kShipX + 4, 100);  // just outside the hit window
  std::vector<TColor> column;
  for (int32_t y = 0; y < kShipY; ++y) column.push_back(W().Canvas.Pixel(kBeamX, y));
  const auto before = Picture();
  Click();
  EXPECT_EQ(W().Canvas.Pen.Width, 2);
  EXPECT_EQ(W().Canvas.Pen.Color, clRed);
  // Red combined by XOR with every pixel from the nose up to row 0.
  for (int32_t y = 0; y < kShipY; ++y) ASSERT_EQ(W().Canvas.Pixel(kBeamX, y), column[y] ^ clRed) << y;
  EXPECT_EQ(ChangedBesideTheBeam(before), 0);  // no burst, nothing beside the line
  EXPECT_EQ(StageHits, 0);
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(LaserTest, BurstsFollowTheStageAndTheSquadronsInnermostShells) {
  struct Case {
    const char* what;
    uint8_t stage;
    uint8_t tA, tB;  // the squadron's armour
    int innermost;   // a parked enemy down to its last shell, or -1
    bool burst;
  };
  const Case cases[] = {
      // Armour with no last shell anywhere, so only the stage can bring the burst.
      {"first stage", 0, 24, 26, -1, true},
      {"fourth stage", 3, 16, 18, -1, true},
      {"second stage, outer shells only", 1, 24, 26, -1, false},
      {"third stage, outer shells only", 2, 20, 22, -1, false},
      // Enemy 3 (shape 5, last shell 30) or enemy 4 (shape 6, last shell 28),
      // destroyed and far from the beam, still counts.
      {"second stage, enemy 3 on its last shell", 1, 24, 26, 3, true},
      {"third stage, enemy 4 on its last shell", 2, 20, 22, 4, true},
      {"second stage, the hit enemy on its last shell", 1, 24, 26, 0, true},
  };
  for (const Case& c : cases) {
    Stage = c.stage;
    StageHits = 0;
    WearAll(c.tA, c.tB);
    LineUp();
    if (c.innermost >= 0) {
      Wear(EnemyShapes[c.innermost], c.innermost == 3 ? 30 : 28);
      Enemy(c.innermost).Active = c.innermost == 0 ? 1 : 0;  // or destroyed already
    }
    PutEnemy(0, kShipX, 100);
    const auto before = Picture();
    Click();
    EXPECT_EQ(ChangedBesideTheBeam(before) > 0, c.burst) << c.what;
    EXPECT_EQ(StageHits, 1) << c.what;
  }
}

TEST_F(LaserTest, SecondStagePeelsShellsWithoutBurstsUntilOneIsOnItsLast) {
  // The whole squadron in play with its outer shells.
  Stage = 1;
  WearAll(24, 26);
  PutEnemy(0, kShipX, 100);
  PutEnemy(1, 400, 100);  // out of the beam for now
  auto before = Picture();
  Click();
  // First hit: no burst, the outer shell off (24 + 4), back in play at once.
  EXPECT_EQ(ChangedBesideTheBeam(before), 0);
  EXPECT_EQ(Tiles(1), (std::array<uint8_t, 4>{28, 29, 44, 45}));
  EXPECT_EQ(Enemy(0).Active, 1);
  EXPECT_EQ(StageHits, 1);
  EXPECT_EQ(Beeps(), 1u);

  // Enemy 0 is now on its last shell: every hit bursts, a peel or a kill.
  Enemy(0).X = 400;
  Enemy(1).X = kShipX;
  before = Picture();
  Click();
  EXPECT_GT(ChangedBesideTheBeam(before), 0);
  EXPECT_EQ(Tiles(2), (std::array<uint8_t, 4>{30, 31, 46, 47}));
  EXPECT_EQ(Enemy(1).Active, 1);

  Enemy(1).X = 400;
  Enemy(0).X = kShipX;
  before = Picture();
  Click();
  EXPECT_GT(ChangedBesideTheBeam(before), 0);
  EXPECT_EQ(Enemy(0).Active, 0);  // destroyed, and it stays out
  EXPECT_EQ(Tiles(1), (std::array<uint8_t, 4>{28, 29, 44, 45}));
  EXPECT_EQ(StageHits, 3);
  EXPECT_EQ(Beeps(), 3u);
}

TEST_F(LaserTest, TheQuotaBringsTheNextStage) {
  struct Case {
    uint8_t stage, quota;
    std::array<uint8_t, 4> tilesA, tilesB;
  };
  const Case cases[] = {
      {0, 5, {24, 25, 40, 41}, {26, 27, 42, 43}},
      {1, 10, {20, 21, 36, 37}, {22, 23, 38, 39}},
      {2, 15, {16, 17, 32, 33}, {18, 19, 34, 35}},
  };
  for (const Case& c : cases) {
    Stage = c.stage;
    StageHits = uint8_t(c.quota - 1);
    Descent = 123;
    WearAll(28, 30);  // every enemy on its last shell
    Mother().Active = 0;
    Mother().X = 7;
    Mother().Y = 9;
    ParkEnemies();
    PutEnemy(2, kShipX, 100);
    Click();
    const int next = c.stage + 1;
    EXPECT_EQ(Stage, next);
    EXPECT_EQ(StageHits, 0) << next;
    EXPECT_EQ(Descent, -400) << next;
    for (int e = 0; e < 5; ++e) {
      EXPECT_EQ(Enemy(e).Active, 1) << next << " enemy " << e;
      EXPECT_EQ(Enemy(e).X, e == 2 ? kShipX : 85 * e + 70) << "enemies stay where they were";
    }
    for (int shape : {1, 4, 6}) EXPECT_EQ(Tiles(shape), c.tilesA) << next << " shape " << shape;
    for (int shape : {2, 5}) EXPECT_EQ(Tiles(shape), c.tilesB) << next << " shape " << shape;
    // The mothership enters with the fourth stage only, just above the window.
    EXPECT_EQ(Mother().Active, next == 3 ? 1 : 0) << next;
    EXPECT_EQ(Mother().X, next == 3 ? 144 : 7) << next;
    EXPECT_EQ(Mother().Y, next == 3 ? -192 : 9) << next;
  }
}

TEST_F(LaserTest, TwoEnemiesInTheBeamAreBothHit) {
  PutEnemy(0, kShipX, 100);
  PutEnemy(3, kShipX + 2, 200);
  Click();
  EXPECT_EQ(Enemy(0).Active, 0);
  EXPECT_EQ(Enemy(3).Active, 0);
  EXPECT_EQ(StageHits, 2);
  EXPECT_EQ(Beeps(), 2u);
}

TEST_F(LaserTest, AfterTheQuotaLaterEnemiesInTheBeamCountForTheNewStage) {
  // Enemies 0 and 3 stand in the beam, destroyed earlier; enemy 1 takes the
  // fifth hit. The new stage restores all five: enemy 3, tested after enemy
  // 1, is hit again in the same click; enemy 0, tested before, is not.
  StageHits = 4;
  ParkEnemies();
  PutEnemy(0, kShipX, 150);
  Enemy(0).Active = 0;
  PutEnemy(1, kShipX, 100);
  PutEnemy(3, kShipX - 2, 200);
  Enemy(3).Active = 0;
  Click();
  EXPECT_EQ(Stage, 1);
  EXPECT_EQ(StageHits, 1);
  EXPECT_EQ(Beeps(), 2u);
  EXPECT_EQ(Tiles(5), (std::array<uint8_t, 4>{30, 31, 46, 47}));  // enemy 3: 26 + 4
  EXPECT_EQ(Tiles(1), (std::array<uint8_t, 4>{24, 25, 40, 41}));  // enemy 0 untouched
  EXPECT_EQ(Tiles(2), (std::array<uint8_t, 4>{26, 27, 42, 43}));
  for (int e = 0; e < 5; ++e) EXPECT_EQ(Enemy(e).Active, 1) << e;
}

TEST_F(LaserTest, TwentyHitsClearTheFourthStageForGood) {
  // Five enemies stacked in the beam: each click hits all five, each hit
  // peels one of four shells, so the fourth click destroys the squadron.
  Stage = 3;
  WearAll(16, 18);
  Mother() = {1, 3, 144, 20, 0, 0};
  for (int e = 0; e < 5; ++e) PutEnemy(e, kShipX, 40 * (e + 1));
  for (int click = 1; click <= 4; ++click) {
    Click();
    EXPECT_EQ(StageHits, 5 * click);
    EXPECT_EQ(Stage, 3);
    const uint8_t tA = uint8_t(click < 4 ? 16 + 4 * click : 28);
    for (int e = 0; e < 5; ++e) {
      EXPECT_EQ(Enemy(e).Active, click < 4 ? 1 : 0) << click << " enemy " << e;
      EXPECT_EQ(ShapeTable[EnemyShapes[e]].Tiles[0], tA + ArmourLook(EnemyShapes[e])) << click << " enemy " << e;
    }
  }
  EXPECT_EQ(Beeps(), 20u);
  // Further clicks only draw the beam.
  const TColor nose = W().Canvas.Pixel(kBeamX, kShipY - 1);
  Click();
  EXPECT_EQ(W().Canvas.Pixel(kBeamX, kShipY - 1), nose ^ clRed);
  EXPECT_EQ(StageHits, 20);
  EXPECT_EQ(Stage, 3);
  EXPECT_EQ(Beeps(), 20u);
  EXPECT_EQ(Mother().X, 144);
  EXPECT_EQ(Mother().Y, 20);
}

}  // namespace
