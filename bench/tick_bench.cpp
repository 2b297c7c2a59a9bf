// Whole game ticks on a hidden window against the floor of the two
// 480 x 432 copies every tick makes (terrain ring to frame, frame to
// window), warm and with the caches cold as in the live game.
#include <benchmark/benchmark.h>

#include "bench/floor.h"
#include "bench/game_scenes.h"

using namespace Rei_10;

namespace {

void BM_TickDemonstration(benchmark::State& state, Caches caches) {
  auto window = MakeGameWindow();
  EnterDemonstration(*window);
  Floor floor = TickFloor(0);
  RunAgainstFloor(state, floor, caches, [&] { window->Timer1Timer(nullptr); });
}

void BM_TickPlay(benchmark::State& state, Caches caches) {
  auto window = MakeGameWindow();
  EnterPlay(*window);
  Floor floor = TickFloor(0);
  RunAgainstFloor(state, floor, caches, HoldLap, [&] { window->Timer1Timer(nullptr); });
}

void BM_TickStage4(benchmark::State& state, Caches caches) {
  auto window = MakeGameWindow();
  EnterStage4(*window);
  Floor floor = TickFloor(0);
  RunAgainstFloor(state, floor, caches, HoldLap, [&] { window->Timer1Timer(nullptr); });
}

// Not a tick but a press, as rare and as cold in the live game.
void BM_MothershipDestruction(benchmark::State& state, Caches caches) {
  auto window = MakeGameWindow();
  EnterPlay(*window);
  Floor floor{kDestructionLineBytes};
  RunAgainstFloor(state, floor, caches, ArmDestruction, [&] { DestroyMothership(*window); });
}

}  // namespace

BENCHMARK_WARM_AND_COLD(BM_TickDemonstration);
BENCHMARK_WARM_AND_COLD(BM_TickPlay);
BENCHMARK_WARM_AND_COLD(BM_TickStage4);
BENCHMARK_WARM_AND_COLD(BM_MothershipDestruction);
