/*
 * Boils a run down to one line of text that can be compared with another run's. A counter wrapped
 * around the window's timer handler, a few plain figures and two hashes feed that line.
 * CountGameTicks has to run once the timer has its handler, and RunSummary reads the window and
 * slots as they stand when it is called.
 */
#include "app/run_summary.h"

#include <cstdint>
#include <cstdio>
#include <span>

#include "game/Rei_10.h"
#include "platform/graphics/pixel_buffer.h"
#include "platform/rtl/random.h"

using namespace Rei_10;

namespace {

uint64_t Ticks = 0;

// FNV-1a, 64 bits, over values byte by byte, low byte first.
class Digest {
 public:
  template <class T>
  void Add(T value) {
    // Shifting, not reading memory, keeps the result free of the host's byte order: a 16-bit
    // 0x0102 adds 0x02, then 0x01.
    for (size_t i = 0; i < sizeof(T); ++i) Byte(uint8_t(uint64_t(value) >> (8 * i)));
  }
  template <class T>
  void AddAll(std::span<const T> values) {
    for (const T& v : values) Add(v);
  }
  uint64_t Value() const { return value_; }

 private:
  void Byte(uint8_t b) { value_ = (value_ ^ b) * 1099511628211ull; }
  uint64_t value_ = 14695981039346656037ull;
};

// The order of the Add calls is part of the result; moving one changes the digest of an unchanged
// state.
uint64_t StateDigest() {
  Digest d;
  for (const TSlot& s : Slots) {
    d.Add(s.Active);
    d.Add(s.Shape);
    d.Add(s.X);
    d.Add(s.Y);
    d.Add(s.Moving);
    d.Add(s.Phase);
  }
  for (const uint8_t v : {GameRunning, VictoryFlight, Stage, StageHits, MotherHits, FiringEnemy, BurstColor}) d.Add(v);
  d.Add(Descent);
  d.Add(MapRow);
  d.Add(RingTop);
  d.Add(RingFeedY);
  d.Add(LapRows);
  d.AddAll(std::span<const uint8_t>(TerrainMap));
  for (const TShapeRecord& shape : ShapeTable) {
    d.Add(shape.Width);
    d.Add(shape.Height);
    d.AddAll(std::span<const uint8_t>(shape.Tiles));
  }
  d.Add(RandSeed);
  // The window's own state that the rules read: the ships in reserve and the end panel.
  for (const TPanel* panel : {Rei50_10->Panel2, Rei50_10->Panel3, Rei50_10->Panel4, Rei50_10->Panel5, Rei50_10->Panel6}) {
    d.Add(uint8_t(panel->Visible()));
  }
  d.AddAll(std::span<const char>(Rei50_10->Panel6->Caption()));
  return d.Value();
}

// Over the pixels as 0xFFRRGGBB words, whatever order the screen keeps
// them in, so that the line is the same on every host.
uint64_t PictureDigest() {
  Digest d;
  for (const uint32_t p : Rei50_10->Canvas.Target().pixels) {
    // Red 0x12, green 0x34 and blue 0x56 make 0xFF123456.
    d.Add(0xFF000000u | uint32_t(RedOf(p)) << 16 | uint32_t(GreenOf(p)) << 8 | BlueOf(p));
  }
  return d.Value();
}

// The victory flight is tested first, so it wins even while GameRunning is set.
const char* Situation() {
  if (VictoryFlight != 0) return "victory flight";
  if (GameRunning != 0) return "playing";
  return Rei50_10->Panel6->Visible() ? "game over" : "demonstration";
}

// An active player slot and two visible panels give 3; Panel6 is not a ship.
int ShipsLeft() {
  int ships = Slots[PlayerSlot].Active;
  for (const TPanel* panel : {Rei50_10->Panel2, Rei50_10->Panel3, Rei50_10->Panel4, Rei50_10->Panel5}) {
    ships += panel->Visible() ? 1 : 0;
  }
  return ships;
}

}  // namespace

void CountGameTicks() {
  Ticks = 0;
  TTimer& timer = *Rei50_10->Timer1;
  // The capture copies the old handler before the assignment replaces it. A second CountGameTicks
  // would wrap the wrapper and count each tick twice.
  timer.OnTimer = [tick = timer.OnTimer](TObject* sender) {
    ++Ticks;
    tick(sender);
  };
}

std::string RunSummary() {
  char line[200];
  std::snprintf(line, sizeof line, "ticks %llu stage %d hits %d mothership %d ships %d %s state %016llx frame %016llx",
                static_cast<unsigned long long>(Ticks), Stage + 1, StageHits, MotherHits, ShipsLeft(), Situation(),
                static_cast<unsigned long long>(StateDigest()), static_cast<unsigned long long>(PictureDigest()));
  return line;
}
