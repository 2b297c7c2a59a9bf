// The floor of a live tick for bench/live: the time to memcpy the bytes a
// tick must move (ring to frame, frame to window, window to the screen at
// the scale), with the caches cold as they are 20 ms after the last tick;
// the mean of many rounds, as the program's time per tick is a mean.
// Usage: orvel_live_floor <scale> [rounds]
#include <cstdio>
#include <cstdlib>

#include "bench/floor.h"

int main(int argc, char** argv) {
  const int scale = argc > 1 ? std::atoi(argv[1]) : 0;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 500;
  if (scale < 1 || rounds < 1) {
    std::fprintf(stderr, "usage: orvel_live_floor <scale> [rounds]\n");
    return 2;
  }
  Floor floor = TickFloor(scale);
  double total = 0;
  for (int round = 0; round < rounds; ++round) {
    EvictCaches();
    total += Seconds([&] { floor.Run(); });
  }
  std::printf("floor_us=%.1f bytes=%zu rounds=%d\n", total / rounds * 1e6, floor.Bytes(), rounds);
  return 0;
}
