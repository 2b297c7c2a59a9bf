// The game window under test: a fresh unit and window for every test, made
// from a test tile sheet whose pixels tell which tile and which pixel of it
// they are.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Rei_10.h"
#include "platform/rtl/random.h"

// Test sheet: terrain tile n (0 to 15), pixel (x, y) of the tile.
constexpr TColor TerrainPixel(int n, int x, int y) { return RGB(uint8_t(n * 16), uint8_t(y * 16), uint8_t(0x80 + x)); }
// Test sheet: sprite tile n (16 and up) is white where (x + y) is a multiple
// of 4 and this colour elsewhere; sheet pixel (16, 60) is the probe's teal.
constexpr bool SpriteWhite(int x, int y) { return (x + y) % 4 == 0; }
constexpr TColor SpritePixel(int n, int x, int y) { return RGB(uint8_t(n), uint8_t(0x40 + y), uint8_t(0xC0 + x)); }

// The folder holding the test sheet as Orvel.bmp.
std::filesystem::path TestSheetFolder();

// The generator's rule, restated for working out expected values.
struct ExpectedRandom {
  uint32_t seed;
  uint32_t Next(uint32_t n) {
    seed = seed * 134775813u + 1u;
    return uint32_t((uint64_t(seed) * n) >> 32);
  }
};

// While it lives, Randomize reseeds from a clock that advances 20 ms at
// every call, so that pictures drawn with clock seeds come out the same.
class SteadyClock {
 public:
  SteadyClock() : saved_(RandomizeClock) {
    now_ = 0;
    RandomizeClock = [] { return now_ += 20; };
  }
  ~SteadyClock() { RandomizeClock = saved_; }

 private:
  static inline uint32_t now_ = 0;
  uint32_t (*saved_)();
};

// Reaches the window's private steps.
struct GameProbe {
  static void LoadTileSheet(Rei_10::TRei50_10& w) { w.LoadTileSheet(); }
  static void PutTile(Rei_10::TRei50_10& w, uint8_t n, int32_t x, int32_t y, TBitmap& d) { w.PutTile(n, x, y, d); }
  static void DrawSprite(Rei_10::TRei50_10& w, uint8_t n, int32_t x, int32_t y, TBitmap& d) { w.DrawSprite(n, x, y, d); }
  static void DrawSlots(Rei_10::TRei50_10& w) { w.DrawSlots(); }
  static void ScrollPlayfield(Rei_10::TRei50_10& w) { w.ScrollPlayfield(); }
  static void MoveEnemies(Rei_10::TRei50_10& w) { w.MoveEnemies(); }
  static void EnemyLaser(Rei_10::TRei50_10& w) { w.EnemyLaser(); }
  static void MoveMothership(Rei_10::TRei50_10& w) { w.MoveMothership(); }
  static void FanBeams(Rei_10::TRei50_10& w) { w.FanBeams(); }
  static void RockTest(Rei_10::TRei50_10& w) { w.RockTest(); }
  static void BeamHitTest(Rei_10::TRei50_10& w) { w.BeamHitTest(); }
  static void KillPlayer(Rei_10::TRei50_10& w) { w.KillPlayer(); }
  static void VictoryFormation(Rei_10::TRei50_10& w) { w.VictoryFormation(); }
  static void PresentFrame(Rei_10::TRei50_10& w) { w.PresentFrame(); }
};

class GameTest : public ::testing::Test {
 protected:
  // A fresh unit, the generator at its program-start seed, the window made
  // and created in the test sheet's folder.
  void SetUp() override;
  void TearDown() override;

  Rei_10::TRei50_10& W() { return *window_; }
  void Tick(int n = 1);
  // Starts a game as the START label does.
  void Start() { W().Label2Click(nullptr); }
  Rei_10::TSlot& Player() { return Rei_10::Slots[Rei_10::PlayerSlot]; }
  Rei_10::TSlot& Mother() { return Rei_10::Slots[Rei_10::MotherSlot]; }
  Rei_10::TSlot& Enemy(int e) { return Rei_10::Slots[Rei_10::EnemySlot(e)]; }
  // Takes every enemy out of play, so that only the ones a test needs act.
  void ParkEnemies();
  uint32_t Beeps() const;
  // The window's pixels as they are now.
  std::vector<uint32_t> Picture() const { return window_->Canvas.Target().pixels; }
  // The window's pixels now, by their FNV-1a digest: the same pictures give the same digest.
  uint64_t PictureDigest() const {
    uint64_t digest = 14695981039346656037ull;
    for (uint32_t pixel : window_->Canvas.Target().pixels) {
      for (int shift = 0; shift < 32; shift += 8) digest = (digest ^ (pixel >> shift & 0xFF)) * 1099511628211ull;
    }
    return digest;
  }
  // Pixel (x, y) of a picture taken with Picture().
  TColor PixelIn(const std::vector<uint32_t>& picture, int32_t x, int32_t y) const {
    return ToColor(picture[size_t(y) * window_->Canvas.Width() + x]);
  }

  std::unique_ptr<Rei_10::TRei50_10> window_;
  std::vector<std::string> reports_;  // what was reported through OnException
  uint32_t beepsAtStart_ = 0;
  std::filesystem::path savedDirectory_;
};
