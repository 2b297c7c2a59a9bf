/*
 * Puts the game window into set scenes by calling its handlers directly and overwriting the game's
 * shared state. MakeGameWindow comes first, as it initializes that state.
 */
#include "bench/game_scenes.h"

#include <filesystem>

#include "platform/rtl/random.h"

using namespace Rei_10;

std::unique_ptr<TRei50_10> MakeGameWindow() {
  InitializeUnit();
  RandSeed = 0;
  // Relative file names resolve in the assets folder while FormCreate runs.
  const auto saved = std::filesystem::current_path();
  std::filesystem::current_path(ORVEL_ASSETS_DIR);
  auto window = std::make_unique<TRei50_10>();
  window->FormCreate(window.get());
  std::filesystem::current_path(saved);
  window->Timer1->SetEnabled(false);
  return window;
}

void EnterDemonstration(TRei50_10& window) {
  for (int i = 0; i < 200; ++i) window.Timer1Timer(nullptr);  // the mothership sinks into view
}

void EnterPlay(TRei50_10& window) {
  window.Label2Click(nullptr);
  Slots[PlayerSlot].Active = 0;
}

void EnterStage4(TRei50_10& window) {
  window.Label2Click(nullptr);
  // Stage counts from 0, so 3 is stage 4.
  Stage = 3;
  for (int e = 0; e < 5; ++e) Slots[EnemySlot(e)].Active = 1;
  Slots[MotherSlot] = {1, 3, 144, 24, 0, 0};
  Slots[PlayerSlot].Active = 0;
}

void HoldLap() { LapRows = 0; }

// Sets the same values whatever came before, so it can precede each DestroyMothership.
void ArmDestruction() {
  Stage = 3;
  StageHits = 20;
  MotherHits = 29;
  VictoryFlight = 0;
  Slots[MotherSlot] = {1, 3, 144, 24, 0, 0};
  Slots[PlayerSlot] = {1, 0, 224, 300, 0, 0};
}

void DestroyMothership(TRei50_10& window) { window.FormMouseDown(nullptr, mbRight, 0, 0, 0); }
