// The simple beep: the host's short sound. Under tests (a host that is
// quiet by default) or when silenced it only counts.
#pragma once

#include <cstdint>

// Plays the bell without waiting for it; every type sounds alike.
void MessageBeep(uint32_t type);

// The number of MessageBeep calls so far.
uint32_t MessageBeepCount();

// Silences the beep, or lets it sound again.
void SetMessageBeepSilent(bool silent);
