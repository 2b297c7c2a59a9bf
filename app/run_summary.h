// The one line a recorded run and its replay both end with: the game's
// ticks, stage, hits, ships left and situation, and digests of the whole
// game state and of the game window's last picture. Equal lines, equal runs.
#pragma once

#include <string>

// Counts the game window's ticks from now on; the game window exists.
void CountGameTicks();

// The line, without its line break.
std::string RunSummary();
