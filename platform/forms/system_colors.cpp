/*
 * Turns a colour into its plain 24 bits, asking the host for system colours.
 */
#include "platform/forms/system_colors.h"

#include "platform/forms/host/host.h"

TColor ColorToRGB(TColor color) {
  if ((color & clSystemColor) != clSystemColor) return color & 0xFFFFFF;
  return TheHost().SystemColor(static_cast<uint8_t>(color & 0xFF));
}
