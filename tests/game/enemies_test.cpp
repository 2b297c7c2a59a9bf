// The squadron: sway and descent, sideways jitter and edge pushes, ramming,
// and the laser one enemy fires down the window every tick.
#include <cstdint>

#include "platform/rtl/random.h"
#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// A game just started with every enemy out of play; a test places the ones it needs.
class EnemiesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start();
    ParkEnemies();
  }
  // Puts enemy e in play at (x, y) with the given phase.
  void Place(int e, int32_t x, int32_t y, uint8_t phase = 0) {
    Enemy(e).Active = 1;
    Enemy(e).Moving = 1;
    Enemy(e).X = x;
    Enemy(e).Y = y;
    Enemy(e).Phase = phase;
  }
  // One run of the squadron's step.
  void Move() { GameProbe::MoveEnemies(W()); }
};

TEST_F(EnemiesTest, HeightIsTheSwayPlusHalfTheDescent) {
  struct Case {
    int32_t descent;
    uint8_t phase;
    int32_t wantY;
    uint8_t wantPhase;
    int32_t wantDescent;
  };
  const Case cases[] = {
      {0, 10, 55, 11, 1},      // SwayTable[10] = 55
      {-3, 10, 54, 11, -2},    // -3 div 2 = -1
      {-4, 10, 53, 11, -3},    // -2
      {7, 0, 3, 1, 8},         // SwayTable[0] = 0, 7 div 2 = 3
      {0, 20, 10, 0, 1},       // SwayTable[20] = 10; 20 is followed by 0
      {-400, 5, -160, 6, -399},  // 40 - 200
      {960, 19, 499, 20, -400},  // 19 + 480; 961 wraps to -400
  };
  for (const Case& c : cases) {
    Place(0, 200, -1000, c.phase);
    Descent = c.descent;
    Move();
    EXPECT_EQ(Enemy(0).Y, c.wantY) << c.descent << "/" << int(c.phase);
    EXPECT_EQ(Enemy(0).Phase, c.wantPhase) << c.descent << "/" << int(c.phase);
    EXPECT_EQ(Descent, c.wantDescent) << c.descent << "/" << int(c.phase);
  }
}

TEST_F(EnemiesTest, EachEnemyTakesTheDescentAsTheOnesBeforeItLeftIt) {
  // Five enemies at Phase 0: enemy e stands at (Descent + e) div 2, with the
  // wrap from 961 to -400 in the middle of the loop.
  struct Case {
    int32_t descent;
    int32_t wantY[5];
    int32_t wantDescent;
  };
  const Case cases[] = {
      {1, {0, 1, 1, 2, 2}, 6},
      {-5, {-2, -2, -1, -1, 0}, 0},  // toward zero: -5 div 2 = -2, -3 div 2 = -1, -1 div 2 = 0
      {959, {479, 480, -200, -199, -199}, -397},
      {960, {480, -200, -199, -199, -198}, -396},
  };
  for (const Case& c : cases) {
    for (int e = 0; e < 5; ++e) Place(e, 20 + 90 * e, -1000);
    Descent = c.descent;
    Move();
    for (int e = 0; e < 5; ++e) EXPECT_EQ(Enemy(e).Y, c.wantY[e]) << c.descent << " enemy " << e;
    EXPECT_EQ(Descent, c.wantDescent) << c.descent;
  }
}

TEST_F(EnemiesTest, OnlyActiveMovingEnemiesMoveAndCountForTheDescent) {
  for (int e = 0; e < 5; ++e) Place(e, 20 + 90 * e, -1000, 3);
  Enemy(1).Active = 0;
  Enemy(3).Moving = 0;
  Descent = 100;
  Move();
  EXPECT_EQ(Descent, 103);  // three enemies moved
  for (int e : {1, 3}) {
    EXPECT_EQ(Enemy(e).X, 20 + 90 * e) << e;
    EXPECT_EQ(Enemy(e).Y, -1000) << e;
    EXPECT_EQ(Enemy(e).Phase, 3) << e;
  }
  for (int e : {0, 2, 4}) EXPECT_EQ(Enemy(e).Phase, 4) << e;
}

TEST_F(EnemiesTest, JitterAndEdgePushes) {
  struct Case {
    int32_t x;
    uint32_t seed;
    int32_t wantX;
  };
  const Case cases[] = {
      {1, 1, -2},       // seed 1 draws 0, 3, 0: 1 + 0 - 3 = -2, then pushed by 0
      {447, 188, 450},  // seed 188 draws 3, 0, 0: 447 + 3 - 0 = 450, then pushed by 0
      {200, 188, 203},  // a is drawn first: + 3 - 0
      {200, 1, 197},    // + 0 - 3
      {-2, 188, 1},     // outside: no jitter, pushed right by the first draw, 3
      {450, 188, 447},  // pushed left by 3
      {0, 188, 3},
      {448, 188, 445},
  };
  for (const Case& c : cases) {
    Place(0, c.x, 0);
    RandSeed = c.seed;
    Move();
    EXPECT_EQ(Enemy(0).X, c.wantX) << c.x << " seed " << c.seed;
  }
}

TEST_F(EnemiesTest, TheSquadronDrawsFromOneSequenceInEnemyOrder) {
  for (uint32_t seed : {2u, 99u, 12345u, 0xDEADBEEFu}) {
    const int32_t start[5] = {1, 200, 447, -2, 450};
    for (int e = 0; e < 5; ++e) Place(e, start[e], 0);
    RandSeed = seed;
    Move();
    ExpectedRandom r{seed};
    auto draw = [&r] { return int32_t(r.Next(4)); };
    int32_t want[5];
    // Enemy 0 at 1 jitters by a - b, a drawn first, and is pushed right once at 0 or less.
    int32_t a = draw(), b = draw();
    want[0] = 1 + a - b;
    if (want[0] <= 0) want[0] += draw();
    // Enemy 1 in the middle only jitters.
    a = draw();
    b = draw();
    want[1] = 200 + a - b;
    // Enemy 2 at 447 jitters and is pushed left once at 448 or more.
    a = draw();
    b = draw();
    want[2] = 447 + a - b;
    if (want[2] >= 448) want[2] -= draw();
    // Enemies 3 and 4, beyond the edges, take one push each.
    want[3] = -2 + draw();
    want[4] = 450 - draw();
    for (int e = 0; e < 5; ++e) EXPECT_EQ(Enemy(e).X, want[e]) << "seed " << seed << " enemy " << e;
  }
}

TEST_F(EnemiesTest, SidewaysTheEnemiesStayWithinMinusTwoTo450) {
  Player().Active = 0;
  const int32_t start[5] = {1, 2, 224, 446, 447};
  for (int e = 0; e < 5; ++e) Place(e, start[e], 0);
  RandSeed = 5;
  for (int tick = 0; tick < 3000; ++tick) {
    Move();
    for (int e = 0; e < 5; ++e) {
      ASSERT_GE(Enemy(e).X, -2) << tick;
      ASSERT_LE(Enemy(e).X, 450) << tick;
    }
  }
}

TEST_F(EnemiesTest, RammingNeedsTheShipsCentreStrictlyInsideTheNewSquare) {
  // Phase 0 and Descent 400 put the enemy at Y 200 from far above; its X is
  // 200 plus the jitter the seed draws.
  struct Case {
    int dx, dy;  // the ship's centre relative to the enemy's new corner
    bool rams;
  };
  const Case cases[] = {
      {1, 1, true}, {31, 31, true}, {16, 16, true}, {1, 31, true},  {31, 1, true},
      {0, 16, false}, {32, 16, false}, {16, 0, false}, {16, 32, false}, {-40, 16, false},
  };
  for (const Case& c : cases) {
    Place(0, 200, -1000);
    Descent = 400;
    RandSeed = 3;
    ExpectedRandom r{3};
    const int32_t a = int32_t(r.Next(4)), b = int32_t(r.Next(4));
    const int32_t ex = 200 + a - b, ey = 200;
    Player().Active = 1;
    Player().X = ex + c.dx - 16;
    Player().Y = ey + c.dy - 16;
    const uint32_t beeps = Beeps();
    Move();
    EXPECT_EQ(Beeps() - beeps, c.rams ? 1u : 0u) << c.dx << ", " << c.dy;
    EXPECT_EQ(Player().Active, c.rams ? 0 : 1) << c.dx << ", " << c.dy;
  }
}

TEST_F(EnemiesTest, RammingHarmsOnlyALiveShipInAGameAndTheSquadronMovesOn) {
  // Five enemies over the ship's centre (256, 416): 240 (237 to 243 after
  // the jitter), at (790 + e) div 2 = 395 to 397.
  struct Case {
    uint8_t alive, running;
    uint32_t beeps;
  };
  const Case cases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}};
  for (const Case& c : cases) {
    for (int e = 0; e < 5; ++e) Place(e, 240, -1000);
    Player().Active = c.alive;
    GameRunning = c.running;
    Descent = 790;
    const uint32_t beeps = Beeps();
    Move();
    EXPECT_EQ(Beeps() - beeps, c.beeps);
    EXPECT_EQ(Descent, 795);
    for (int e = 0; e < 5; ++e) EXPECT_EQ(Enemy(e).Phase, 1) << e;
  }
}

// The laser on a black window drawn with a copy pen, so that its pixels read yellow.
class EnemyLaserTest : public EnemiesTest {
 protected:
  void SetUp() override {
    EnemiesTest::SetUp();
    Clear();
  }
  // A black window and a copy pen.
  void Clear() {
    W().Canvas.Brush.Color = clBlack;
    W().Canvas.FillRect(Rect(0, 0, 480, 455));
    W().Canvas.Pen.Mode = pmCopy;
  }
  // Puts all five enemies at one place, so that whichever is picked fires the same.
  void PlaceAll(int32_t x, int32_t y) {
    for (int e = 0; e < 5; ++e) Place(e, x, y);
  }
  // One run of the laser step.
  void Fire() { GameProbe::EnemyLaser(W()); }
  // True when the laser's line runs down column x from row top to the bar.
  bool LineDown(int32_t x, int32_t top) {
    for (int32_t y = top; y < 425; ++y) {
      if (W().Canvas.Pixel(x, y) != clYellow) return false;
    }
    return true;
  }
};

TEST_F(EnemyLaserTest, ThePickedEnemyFiresFromItsBottomMiddleDownTheWindow) {
  const int32_t xs[5] = {40, 130, 220, 310, 400};
  for (int round = 0; round < 20; ++round) {
    Clear();
    for (int e = 0; e < 5; ++e) Place(e, xs[e], 150);
    Fire();
    ASSERT_LT(FiringEnemy, 5);
    for (int e = 0; e < 5; ++e) {
      const int32_t x = xs[e] + 16;
      if (e == FiringEnemy) {
        EXPECT_TRUE(LineDown(x, 182)) << e;  // from Y + 32 on
        EXPECT_EQ(W().Canvas.Pixel(x, 179), clBlack) << e;
      } else {
        EXPECT_EQ(W().Canvas.Pixel(x, 300), clBlack) << e;
      }
    }
  }
  EXPECT_EQ(W().Canvas.Pen.Width, 2);
  EXPECT_EQ(W().Canvas.Pen.Color, clYellow);
}

TEST_F(EnemyLaserTest, AnEnemyFiresOnlyBelowHeight50AndOnlyWhileActive) {
  struct Case {
    int32_t y;
    uint8_t active;
    bool fires;
  };
  const Case cases[] = {{50, 1, false}, {51, 1, true}, {-100, 1, false}, {300, 1, true}, {300, 0, false}};
  for (const Case& c : cases) {
    Clear();
    PlaceAll(100, c.y);
    for (int e = 0; e < 5; ++e) Enemy(e).Active = c.active;
    W().Canvas.Pen.Width = 5;
    Fire();
    EXPECT_EQ(LineDown(116, c.y + 32 > 0 ? c.y + 32 : 0), c.fires) << c.y;
    EXPECT_EQ(W().Canvas.Pen.Width, 2) << c.y;  // set whether or not it fires
  }
}

TEST_F(EnemyLaserTest, HitsAShipBelowWithinThreePixelsOfTheLine) {
  struct Case {
    int32_t centre;  // the ship's X + 16; the line is at 116
    int32_t y;       // the ship's Y; the enemy's is 200
    bool hit;
  };
  const Case cases[] = {
      {112, 300, false}, {113, 300, true}, {116, 300, true}, {119, 300, true}, {120, 300, false},
      {116, 201, true},  {116, 200, false}, {116, 150, false},
  };
  for (const Case& c : cases) {
    PlaceAll(100, 200);
    Player().Active = 1;
    Player().X = c.centre - 16;
    Player().Y = c.y;
    const uint32_t beeps = Beeps();
    Fire();
    EXPECT_EQ(Beeps() - beeps, c.hit ? 1u : 0u) << c.centre << ", " << c.y;
    EXPECT_EQ(Player().Active, c.hit ? 0 : 1) << c.centre << ", " << c.y;
  }
}

TEST_F(EnemyLaserTest, NoHitWhileTheShipIsLostOrNoGameRunsButTheLaserIsDrawn) {
  struct Case {
    const char* name;
    uint8_t alive, running;
  };
  const Case cases[] = {{"ship lost", 0, 1}, {"no game", 1, 0}};
  for (const Case& c : cases) {
    Clear();
    PlaceAll(100, 200);
    Player().Active = c.alive;
    Player().X = 100;
    Player().Y = 300;
    GameRunning = c.running;
    Fire();
    EXPECT_TRUE(LineDown(116, 232)) << c.name;
    EXPECT_EQ(Player().Active, c.alive) << c.name;
  }
  EXPECT_EQ(Beeps(), 0u);
}

}  // namespace
