// The mothership: homing on the ship, the random wander and the fan beams.
#include <functional>
#include <vector>

#include "platform/rtl/random.h"
#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

// A game in play with the mothership present.
class MothershipTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start();
    Mother().Active = 1;
  }
  // One step of the mothership's motion.
  void Move() { GameProbe::MoveMothership(W()); }
  // The mothership's top-left corner at (x, y).
  void Place(int32_t x, int32_t y) {
    Mother().X = x;
    Mother().Y = y;
  }
  // Expects the mothership at (x, y).
  void ExpectAt(int32_t x, int32_t y, const std::string& what) {
    EXPECT_EQ(Mother().X, x) << what;
    EXPECT_EQ(Mother().Y, y) << what;
  }
  // A seed whose first draw of Random(n) is v, found with the generator's
  // rule among the seeds k x 0x9E3779B9 for k = from, from + 1, ...
  static uint32_t SeedDrawingFirst(uint32_t n, uint32_t v, uint32_t from = 1) {
    for (uint32_t k = from;; ++k) {
      ExpectedRandom r{k * 0x9E3779B9u};
      if (r.Next(n) == v) return k * 0x9E3779B9u;
    }
  }
  // Seeds to replay the wander from.
  static constexpr uint32_t kSeeds[] = {0, 1, 77777, 0x9E3779B9u, 0xFFFFFFFFu};
};

TEST_F(MothershipTest, HomingClosesAnEighthOfTheDistance) {
  StageHits = 20;
  Player().X = 224;
  Player().Y = 400;
  Place(144, -192);
  const uint32_t seed = RandSeed;
  Move();
  // 144 + 80 div 8 = 154; -192 + 592 div 8 = -118.
  ExpectAt(154, -118, "homing");
  EXPECT_EQ(RandSeed, seed);  // no draw
}

TEST_F(MothershipTest, HomingTruncatesTowardZero) {
  StageHits = 20;
  struct Case {
    int32_t offset, step;
  };
  // The same offset (ship minus mothership) in both directions.
  for (const Case c : {Case{-16, -2}, Case{-15, -1}, Case{-8, -1}, Case{-7, 0}, Case{-1, 0}, Case{0, 0}, Case{7, 0},
                       Case{8, 1}, Case{15, 1}, Case{16, 2}}) {
    Player().X = 200;
    Player().Y = 150;
    Place(200 - c.offset, 150 - c.offset);
    Move();
    ExpectAt(200 - c.offset + c.step, 150 - c.offset + c.step, "offset " + std::to_string(c.offset));
  }
}

TEST_F(MothershipTest, HomingNeedsTheSquadronGoneAndTheShipAlive) {
  // Otherwise it wanders; at MY 100 (middle band) only MY moves, by
  // Random(9) - Random(12).
  auto expectWander = [&](const std::string& what) {
    Place(100, 100);
    RandSeed = 4242;
    ExpectedRandom r{4242};
    const int32_t down = int32_t(r.Next(9));
    const int32_t up = int32_t(r.Next(12));
    Move();
    ExpectAt(100, 100 + down - up, what);
  };
  Player().X = 224;
  Player().Y = 400;
  StageHits = 19;
  expectWander("squadron not gone");
  StageHits = 20;
  Player().Active = 0;
  expectWander("ship lost");
  // The right button brings the next ship at (224, 400): homing again,
  // 100 + 124 div 8 = 115, 100 + 300 div 8 = 137.
  W().FormMouseDown(nullptr, mbRight, 0, 0, 0);
  ASSERT_EQ(Player().Active, 1);
  Place(100, 100);
  Move();
  ExpectAt(115, 137, "after the respawn");
}

TEST_F(MothershipTest, WanderBands) {
  struct Case {
    const char* what;
    int32_t x, y;
    // The expected position, drawing from r in the rule's order.
    std::function<TPoint(int32_t x, int32_t y, ExpectedRandom& r)> expect;
  };
  // MY <= 24 or MY > 304: sideways Random(12) - Random(12), then down
  // Random(12) - Random(9).
  auto upper = [](int32_t x, int32_t y, ExpectedRandom& r) {
    const int32_t right = int32_t(r.Next(12));
    const int32_t left = int32_t(r.Next(12));
    const int32_t down = int32_t(r.Next(12));
    const int32_t up = int32_t(r.Next(9));
    return Point(x + right - left, y + down - up);
  };
  // MY from 25 to 304: down Random(9) - Random(12), no sideways step.
  auto middle = [](int32_t x, int32_t y, ExpectedRandom& r) {
    const int32_t down = int32_t(r.Next(9));
    const int32_t up = int32_t(r.Next(12));
    return Point(x, y + down - up);
  };
  auto pushRight = [&](int32_t x, int32_t y, ExpectedRandom& r) {
    const int32_t push = int32_t(r.Next(12));
    return middle(x + push, y, r);
  };
  auto pushLeft = [&](int32_t x, int32_t y, ExpectedRandom& r) {
    const int32_t push = int32_t(r.Next(12));
    return middle(x - push, y, r);
  };
  auto pushRightUpper = [&](int32_t x, int32_t y, ExpectedRandom& r) {
    const int32_t push = int32_t(r.Next(12));
    return upper(x + push, y, r);
  };
  const Case cases[] = {
      {"MY 24 (centre at 120)", 100, 24, upper},
      {"MY 25", 100, 25, middle},
      {"MY 304 (centre at 400)", 100, 304, middle},
      {"MY -192, sinking into view", 144, -192, upper},
      {"MX -47 pushed right", -47, 100, pushRight},
      {"MX -46 not pushed", -46, 100, middle},
      {"MX 335 pushed left", 335, 100, pushLeft},
      {"MX 334 not pushed", 334, 100, middle},
      {"MX -47 in the upper band", -47, 0, pushRightUpper},
  };
  for (const Case& c : cases) {
    for (uint32_t seed : kSeeds) {
      Place(c.x, c.y);
      RandSeed = seed;
      ExpectedRandom r{seed};
      const TPoint want = c.expect(c.x, c.y, r);
      Move();
      ExpectAt(want.X, want.Y, std::string(c.what) + " seed " + std::to_string(seed));
      EXPECT_EQ(RandSeed, r.seed) << c.what << ": the number of draws";
    }
  }
}

TEST_F(MothershipTest, WanderBelowTheBandLiftsFirstThenTestsTheLiftedHeight) {
  // MY 305: lifted by Random(12). A lift of 0 leaves it at 305, outside the
  // middle band, so the sideways walk follows.
  {
    const uint32_t seed = SeedDrawingFirst(12, 0);
    Place(100, 305);
    RandSeed = seed;
    ExpectedRandom r{seed};
    r.Next(12);
    const int32_t right = int32_t(r.Next(12));
    const int32_t left = int32_t(r.Next(12));
    const int32_t down = int32_t(r.Next(12));
    const int32_t up = int32_t(r.Next(9));
    Move();
    ExpectAt(100 + right - left, 305 + down - up, "lift 0");
    EXPECT_EQ(RandSeed, r.seed);
  }
  // A lift of 5 brings it to 300, inside the band: no sideways step.
  {
    const uint32_t seed = SeedDrawingFirst(12, 5);
    Place(100, 305);
    RandSeed = seed;
    ExpectedRandom r{seed};
    r.Next(12);
    const int32_t down = int32_t(r.Next(9));
    const int32_t up = int32_t(r.Next(12));
    Move();
    ExpectAt(100, 300 + down - up, "lift 5");
    EXPECT_EQ(RandSeed, r.seed);
  }
}

TEST_F(MothershipTest, WanderGoesOnWhileAbsent) {
  Mother().Active = 0;
  Place(100, 100);
  RandSeed = 99;
  ExpectedRandom r{99};
  const int32_t down = int32_t(r.Next(9));
  const int32_t up = int32_t(r.Next(12));
  Move();
  ExpectAt(100, 100 + down - up, "absent");
}

TEST_F(MothershipTest, BeamTriangles) {
  struct Case {
    int k;
    int32_t mx, my;
    TPoint apex, first, second;
  };
  const Case cases[] = {
      // 51 - (20 x 40) div 67 = 51 - 11; 91 - 11.
      {0, 0, 0, {71, 10}, {40, -10}, {80, -10}},
      // (-172 x 40) div 67 = -6880 div 67 = -102: MX + 153, MX + 193.
      {0, 144, -192, {215, -182}, {297, -10}, {337, -10}},
      // 314 x 44 = 13816, div 65 = 212: 13 - 212, 53 - 212.
      {3, 0, 0, {176, 33}, {490, -199}, {490, -159}},
      // 324 x 47 = 15228, div 89 = 171: 138 + 171, 178 + 171.
      {8, 0, 0, {158, 166}, {309, 490}, {349, 490}},
      // (316 - 400) x 8 = -672, div 97 = -6: 83 + 6, 123 + 6.
      {9, 0, 400, {103, 574}, {89, 490}, {129, 490}},
      // 46 x 59 = 2714, div 75 = 36: 116 + 36, 156 + 36.
      {11, 0, 0, {36, 136}, {-10, 152}, {-10, 192}},
      // (-100 + 28) x 2 = -144, div 93 = -1: 55 + 1, 95 + 1.
      {13, -100, 0, {-82, 75}, {-10, 56}, {-10, 96}},
      // 211 x 50 = 10550, div 60 = 175: 24 + 7 - 175, 24 + 47 - 175.
      {15, 150, 24, {201, 51}, {-10, -144}, {-10, -104}},
  };
  for (const Case& c : cases) {
    Place(c.mx, c.my);
    const auto beam = W().Beam(c.k);
    const TPoint want[3] = {c.apex, c.first, c.second};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(beam[i].X, want[i].X) << "beam " << c.k << " point " << i;
      EXPECT_EQ(beam[i].Y, want[i].Y) << "beam " << c.k << " point " << i;
    }
  }
}

TEST_F(MothershipTest, FanBeamsSetTheWindowPenWhetherOrNotABeamIsDrawn) {
  Place(144, 24);
  // Seeds whose first Random(2) is 0 (red) and 1 (yellow), several of each:
  // a tick draws no beam about one time in three.
  for (int i = 0; i < 12; ++i) {
    const uint32_t seed = SeedDrawingFirst(2, uint32_t(i % 2), uint32_t(100 * i + 1));
    ExpectedRandom r{seed};
    const TColor colour = r.Next(2) == 0 ? clRed : clYellow;
    W().Canvas.Pen = {5, clBlue, pmCopy};
    W().Canvas.Brush.Color = clBlue;
    const std::vector<uint32_t> before = W().Canvas.Target().pixels;
    RandSeed = seed;
    GameProbe::FanBeams(W());
    EXPECT_EQ(W().Canvas.Pen.Width, 1) << seed;
    EXPECT_EQ(W().Canvas.Pen.Mode, pmXor) << seed;
    EXPECT_EQ(W().Canvas.Pen.Color, colour) << seed;
    EXPECT_EQ(W().Canvas.Brush.Color, colour) << seed;
    // Whatever was drawn is that colour combined by XOR.
    const auto& now = W().Canvas.Target().pixels;
    for (size_t p = 0; p < now.size(); ++p) {
      if (now[p] != before[p]) {
        ASSERT_EQ(ToColor(now[p]), ToColor(before[p]) ^ colour) << seed;
      }
    }
  }
}

TEST_F(MothershipTest, TheTickFiresBeamsOnlyWhileTheMothershipIsPresent) {
  W().Canvas.Pen.Mode = pmCopy;
  Mother().Active = 0;
  Tick();
  EXPECT_EQ(W().Canvas.Pen.Mode, pmCopy);
  Mother().Active = 1;
  Tick();
  EXPECT_EQ(W().Canvas.Pen.Mode, pmXor);
  EXPECT_EQ(W().Canvas.Pen.Width, 1);
}

}  // namespace

// The demonstration's fan beams in XOR over the squadron and the mothership,
// as the polygon and line rasterisers drew them when they were checked
// against the rules: the window's picture after 300 ticks, pixel for pixel.
TEST_F(GameTest, TheFanBeamsDrawTheSamePictureAsEver) {
  const SteadyClock clock;
  Tick(300);
  ASSERT_EQ(Mother().Active, 1);
  EXPECT_EQ(PictureDigest(), 2206846832659915637u);
}
