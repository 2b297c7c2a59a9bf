// The desktop's "bell" event sound through libcanberra, rung on a thread
// of its own; the window system's bell where it cannot sound.
#pragma once

// Rings the bell without waiting for it.
void RingBell();
