// 32-bit arithmetic that wraps around like the machine's registers, for the
// positions that may run on without limit (the winner's flight climbs forever).
#pragma once

#include <cstdint>

constexpr int32_t Wrap32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
constexpr int32_t Add32(int32_t a, int32_t b) { return Wrap32(int64_t(a) + b); }
constexpr int32_t Sub32(int32_t a, int32_t b) { return Wrap32(int64_t(a) - b); }
