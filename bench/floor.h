// The memcpy floor that every benchmark figure is set against: the time to
// move the same bytes with a plain memcpy, measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

// Nanoseconds for one memcpy of `bytes` bytes, the best of many rounds.
double FloorNanos(size_t bytes);

// Runs `body` for the benchmark's iterations and reports its time per
// iteration against the floor of `floorBytes` as the counter x_floor.
template <typename Body>
void RunAgainstFloor(benchmark::State& state, size_t floorBytes, Body body) {
  const double floor = FloorNanos(floorBytes);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  const double total = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  state.counters["floor_ns"] = floor;
  state.counters["x_floor"] = total / double(state.iterations()) / floor;
}
