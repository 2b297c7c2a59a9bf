#include <gtest/gtest.h>

#include <chrono>

#include "platform/rtl/random.h"

namespace {

TEST(Random, FirstValuesFromSeedZero) {
  // s1 = 1, s2 = 134775814, s3 = 134775814 * 134775813 + 1 mod 2^32.
  RandSeed = 0;
  EXPECT_EQ(Random(0x10000), 0u);  // (1 * 65536) >> 32
  EXPECT_EQ(RandSeed, 1u);
  EXPECT_EQ(Random(100), uint32_t((uint64_t(134775814) * 100) >> 32));
  EXPECT_EQ(RandSeed, 134775814u);
  const uint32_t third = uint32_t(uint64_t(134775814) * 134775813u + 1u);
  EXPECT_EQ(Random(1000), uint32_t((uint64_t(third) * 1000) >> 32));
  EXPECT_EQ(RandSeed, third);
}

TEST(Random, StaysBelowItsRange) {
  RandSeed = 12345;
  for (uint32_t n : {1u, 2u, 5u, 21u, 0x7FFFFFFFu}) {
    for (int i = 0; i < 1000; ++i) EXPECT_LT(Random(n), n);
  }
  RandSeed = 0xFFFFFFFFu;
  EXPECT_EQ(Random(1), 0u);
}

TEST(Random, StartUpPlacementFollowsTheTerrainDraws) {
  // The terrain makes 9,501 draws before the five enemies take a height
  // -Random(100) and then a phase Random(21) each; the range of a draw does
  // not change how the seed steps.
  RandSeed = 0;
  for (int i = 0; i < 9501; ++i) Random(2);
  const int heights[5] = {-64, -99, -29, -75, -57};
  const uint32_t phases[5] = {20, 9, 9, 0, 8};
  for (int e = 0; e < 5; ++e) {
    EXPECT_EQ(-int(Random(100)), heights[e]) << "enemy " << e;
    EXPECT_EQ(Random(21), phases[e]) << "enemy " << e;
  }
}

TEST(Randomize, SeedsFromMillisecondsSinceMidnightUtc) {
  using namespace std::chrono;
  const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()) % days(1);
  Randomize();
  const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()) % days(1);
  if (after >= before) {  // not across midnight
    EXPECT_GE(RandSeed, uint32_t(before.count()));
    EXPECT_LE(RandSeed, uint32_t(after.count()));
  }
  EXPECT_LT(RandSeed, 86400000u);
}

}  // namespace
