// Whole game ticks against the floor of the two 480 x 432 copies every tick
// makes (terrain ring to frame, frame to window).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/floor.h"
#include "game/Rei_10.h"
#include "platform/rtl/random.h"

using namespace Rei_10;

namespace {

constexpr size_t kTickFloorBytes = 2 * 480 * 432 * sizeof(uint32_t);

// A game window made from the committed tile sheet.
std::unique_ptr<TRei50_10> MakeWindow() {
  InitializeUnit();
  RandSeed = 0;
  const auto saved = std::filesystem::current_path();
  std::filesystem::current_path(ORVEL_ASSETS_DIR);
  auto window = std::make_unique<TRei50_10>();
  window->FormCreate(window.get());
  std::filesystem::current_path(saved);
  return window;
}

// The demonstration: squadron, mothership in view with its fan beams, terrain still.
void BM_TickDemonstration(benchmark::State& state) {
  auto window = MakeWindow();
  for (int i = 0; i < 200; ++i) window->Timer1Timer(nullptr);  // the mothership sinks into view
  RunAgainstFloor(state, kTickFloorBytes, [&] { window->Timer1Timer(nullptr); });
}
BENCHMARK(BM_TickDemonstration);

// Play: eight ticks of scrolling, one of them feeding a terrain row; the
// figures are per tick. The ship waits to be brought back, so nothing ends
// the game.
void BM_TickPlay(benchmark::State& state) {
  auto window = MakeWindow();
  window->Label2Click(nullptr);
  Slots[PlayerSlot].Active = 0;
  const double floor = FloorNanos(kTickFloorBytes);
  int64_t ticks = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) window->Timer1Timer(nullptr);
    ticks += 8;
    LapRows = 0;  // no lap ends, no reserve is spent
  }
  const double total = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  state.counters["tick_ns"] = total / double(ticks);
  state.counters["floor_ns"] = floor;
  state.counters["x_floor"] = total / double(ticks) / floor;
}
BENCHMARK(BM_TickPlay);

// The fourth stage: the squadron, and the mothership in view sweeping its
// fan beams; the ship waits to be brought back.
void BM_TickStage4(benchmark::State& state) {
  auto window = MakeWindow();
  window->Label2Click(nullptr);
  Stage = 3;
  for (int e = 0; e < 5; ++e) Slots[EnemySlot(e)].Active = 1;
  Slots[MotherSlot] = {1, 3, 144, 24, 0, 0};
  Slots[PlayerSlot].Active = 0;
  RunAgainstFloor(state, kTickFloorBytes, [&] {
    window->Timer1Timer(nullptr);
    LapRows = 0;
  });
}
BENCHMARK(BM_TickStage4);

// The thirtieth hit on the mothership: 35 silver bursts and one in colour,
// 8,520 lines in XOR. Its floor is the bytes those lines touch, about
// 172,000 pixels (a burst step's ray reaches two thirds of its step number
// on average).
void BM_MothershipDestruction(benchmark::State& state) {
  auto window = MakeWindow();
  window->Label2Click(nullptr);
  const double floor = FloorNanos(172000 * sizeof(uint32_t));
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Stage = 3;
    StageHits = 20;
    MotherHits = 29;
    VictoryFlight = 0;
    Slots[MotherSlot] = {1, 3, 144, 24, 0, 0};
    Slots[PlayerSlot] = {1, 0, 224, 300, 0, 0};
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    window->FormMouseDown(nullptr, mbRight, 0, 0, 0);
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["floor_ns"] = floor;
  state.counters["x_floor"] = total / double(state.iterations()) / floor;
}
BENCHMARK(BM_MothershipDestruction);

}  // namespace
