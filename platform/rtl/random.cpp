/*
 * Steps a 32-bit seed that wraps on overflow, scales it to a range, and reseeds through a
 * replaceable clock.
 */
#include "platform/rtl/random.h"

#include <chrono>

uint32_t RandSeed = 0;

uint32_t Random(uint32_t n) {
  RandSeed = RandSeed * 134775813u + 1u;
  // With n of 0 this gives 0.
  return static_cast<uint32_t>((static_cast<uint64_t>(RandSeed) * n) >> 32);
}

uint32_t MillisecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  return static_cast<uint32_t>((duration_cast<milliseconds>(now) % days(1)).count());
}

uint32_t (*RandomizeClock)() = MillisecondsSinceMidnight;

void Randomize() { RandSeed = RandomizeClock(); }
