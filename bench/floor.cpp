#include "bench/floor.h"

#include <algorithm>
#include <cstring>
#include <vector>

double FloorNanos(size_t bytes) {
  std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
  double best = 1e300;
  for (int round = 0; round < 20; ++round) {
    constexpr int kRepeats = 50;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i) {
      std::memcpy(to.data(), from.data(), bytes);
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    best = std::min(best, ns / kRepeats);
  }
  return best;
}
