// A long run of the real tick with a player who moves, clicks, right clicks
// and starts at random: the state stays inside its bounds and nothing breaks.
#include <random>

#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// The ASSERT macros return from this function alone at the first broken bound, so the caller must
// check for the failure itself; the tick in the message tells where the run broke.
void ExpectInvariants(long tick) {
  ASSERT_EQ(RingTop % 2, 0) << tick;
  ASSERT_GE(RingTop, 0) << tick;
  ASSERT_LE(RingTop, 446) << tick;
  // RingFeedY stays 16 rows behind RingTop around the 448-row ring; adding 448 keeps the remainder
  // from ending negative: RingTop 0 gives -16, then 432.
  ASSERT_EQ(RingFeedY, ((RingTop - 16) % 448 + 448) % 448) << tick;
  ASSERT_LT(MapRow, 400) << tick;
  ASSERT_GE(Descent, -400) << tick;
  ASSERT_LE(Descent, 960) << tick;
  ASSERT_LE(Stage, 3) << tick;
  ASSERT_LE(StageHits, 20) << tick;
  ASSERT_LE(FiringEnemy, 4) << tick;
  ASSERT_LE(BurstColor, 4) << tick;
  for (int e = 0; e < 5; ++e) {
    const TSlot& enemy = Slots[EnemySlot(e)];
    ASSERT_LE(enemy.Phase, 20) << tick;
    ASSERT_GE(enemy.X, -2) << tick;
    ASSERT_LE(enemy.X, 450) << tick;
  }
  for (int s : {0, 2, 4, 6, 8}) ASSERT_EQ(Slots[s].Active, 0) << tick;
}

TEST_F(GameTest, SoakOfTwoHundredThousandTicks) {
  // The fixed seed repeats the same draws with the same standard library, so a failing tick can be
  // reached again.
  std::mt19937 player(20261218);
  std::uniform_int_distribution<int> action(0, 999);
  std::uniform_int_distribution<int> nearX(-40, 520), nearY(-40, 470);
  std::uniform_int_distribution<int> farAway(-2000000000, 2000000000);
  for (long tick = 0; tick < 200000; ++tick) {
    const int a = action(player);
    if (a < 300) {
      const bool far = a < 5;
      W().FormMouseMove(nullptr, 0, far ? farAway(player) : nearX(player), far ? farAway(player) : nearY(player));
    } else if (a < 340) {
      W().FormClick(nullptr);
    } else if (a < 360) {
      W().FormMouseDown(nullptr, mbRight, 0, nearX(player), nearY(player));
    } else if (a < 362) {
      W().FormMouseDown(nullptr, a == 360 ? mbLeft : mbMiddle, 0, nearX(player), nearY(player));
    } else if (a == 362 && tick % 7 == 0) {
      // One draw in 1000 on one tick in 7 makes about 28 starts in the run, leaving thousands of
      // ticks between them on average.
      Start();
    }
    Tick();
    ExpectInvariants(tick);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
