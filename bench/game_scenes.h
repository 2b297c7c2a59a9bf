// The game situations the benchmarks measure, on a game window made from
// the committed tile sheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/Rei_10.h"

// A game window as the program makes it, its timer stopped: the benchmarks
// tick it themselves.
std::unique_ptr<Rei_10::TRei50_10> MakeGameWindow();

// The demonstration: squadron, mothership in view with its fan beams,
// terrain still.
void EnterDemonstration(Rei_10::TRei50_10& window);
// Play: START, then the ship waits to be brought back, so nothing ends the
// game; each tick scrolls, one in eight feeds a terrain row.
void EnterPlay(Rei_10::TRei50_10& window);
// The fourth stage: the squadron, and the mothership in view sweeping its
// fan beams; the ship waits to be brought back.
void EnterStage4(Rei_10::TRei50_10& window);
// Before a tick of play: no lap ends, so no reserve is spent.
void HoldLap();

// Before the destruction, in play: the mothership in view, the ship below
// it, the squadron gone and 29 hits; the next right press is the thirtieth.
void ArmDestruction();
// The thirtieth hit: 35 silver bursts and one in colour, 8,520 lines in XOR.
void DestroyMothership(Rei_10::TRei50_10& window);
// The pixels those lines touch, about 172,000 (a burst step's ray reaches
// two thirds of its step number on average).
inline constexpr size_t kDestructionLineBytes = 172000 * sizeof(uint32_t);
// The window area they lie in: rays of up to 59 pixels around burst centres
// 60 apart across and 40 down.
inline constexpr size_t kDestructionAreaBytes = 179 * 159 * sizeof(uint32_t);
