// The run-time library's pseudo-random generator: one 32-bit seed for the
// whole program, 0 when the program starts.
#pragma once

#include <cstdint>

// The generator's seed. Tests set it directly to replay a sequence.
extern uint32_t RandSeed;

// Steps the seed and returns a value from 0 to n - 1 (the high 32 bits of
// seed * n).
uint32_t Random(uint32_t n);

// Reseeds from RandomizeClock.
void Randomize();

// Milliseconds since midnight, UTC: where Randomize takes the seed from.
uint32_t MillisecondsSinceMidnight();
// The seed source of Randomize; tests put a steady one in its place.
extern uint32_t (*RandomizeClock)();
