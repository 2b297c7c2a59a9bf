// The pictures held inside the program, as the bytes of their BMP files.
#pragma once

#include <cstdint>
#include <span>

// The shuttle seen from above on teal (reserve indicators, dialogs).
std::span<const uint8_t> ShuttlePicture();
// The same shuttle on black (title screen).
std::span<const uint8_t> ShuttleBlackPicture();
// The application icon: the shuttle on olive, in 16 colours.
std::span<const uint8_t> IconPicture();
