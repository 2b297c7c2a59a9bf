// The floor every benchmark figure is set against: plain memcpy of the bytes
// the case must move. Case and floor run in alternating rounds of the same
// run and are reported with the same statistic, the mean of their rounds.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The playfield a tick copies twice (terrain ring to frame, frame to window)
// and shows on the screen.
inline constexpr size_t kPlayfieldBytes = 480 * 432 * sizeof(uint32_t);

// Copies of fixed sizes, each from a buffer of its own to another.
class Floor {
 public:
  explicit Floor(std::initializer_list<size_t> copies);
  // Bytes of all the copies together.
  size_t Bytes() const;
  // One memcpy per copy.
  void Run();

 private:
  struct Copy {
    std::vector<unsigned char> from, to;
  };
  std::vector<Copy> copies_;
};

// The copies of a tick: ring to frame, frame to window, and with a scale
// above 0 the window to the screen at that scale.
Floor TickFloor(int screenScale);

// Streams through a buffer several times the last-level cache, so that what
// runs next finds none of its data in a cache, as a live tick does 20 ms
// after the last one.
void EvictCaches();

enum class Caches { kWarm, kCold };

// Seconds on the steady clock that `part` takes.
template <typename Part>
double Seconds(Part&& part) {
  const auto start = std::chrono::steady_clock::now();
  part();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each benchmark iteration is one round of the case (`prepare` untimed, then
// `body` timed) and one of the floor, in alternating order; cold runs evict
// the caches before each timed part. The benchmark's time is the case's
// (register with UseManualTime); the counters give the mean case and floor
// in microseconds and their ratio, x_floor.
template <typename Prepare, typename Body>
void RunAgainstFloor(benchmark::State& state, Floor& floor, Caches caches, Prepare prepare, Body body) {
  const bool cold = caches == Caches::kCold;
  double caseTotal = 0, floorTotal = 0;
  int64_t round = 0;
  for (auto _ : state) {
    double caseSeconds = 0;
    auto runCase = [&] {
      prepare();
      if (cold) EvictCaches();
      caseSeconds = Seconds(body);
    };
    auto runFloor = [&] {
      if (cold) EvictCaches();
      floorTotal += Seconds([&] { floor.Run(); });
    };
    if (round++ % 2 == 0) {
      runCase();
      runFloor();
    } else {
      runFloor();
      runCase();
    }
    caseTotal += caseSeconds;
    state.SetIterationTime(caseSeconds);
  }
  const double n = double(state.iterations());
  state.counters["case_us"] = caseTotal / n * 1e6;
  state.counters["floor_us"] = floorTotal / n * 1e6;
  state.counters["x_floor"] = caseTotal / floorTotal;
}

template <typename Body>
void RunAgainstFloor(benchmark::State& state, Floor& floor, Caches caches, Body body) {
  RunAgainstFloor(state, floor, caches, [] {}, body);
}

// A cold round evicts the caches twice, which takes longer than most cases:
// cold runs have a fixed number of rounds (a multiple of the 8 ticks of a
// terrain row).
inline constexpr int64_t kColdRounds = 400;

// Registers function(state, Caches) as function/warm and function/cold.
#define BENCHMARK_WARM_AND_COLD(function)                                                         \
  BENCHMARK_CAPTURE(function, warm, Caches::kWarm)->UseManualTime()->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(function, cold, Caches::kCold)                                                 \
      ->UseManualTime()                                                                            \
      ->Unit(benchmark::kMicrosecond)                                                              \
      ->Iterations(kColdRounds)
