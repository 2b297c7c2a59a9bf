/*
 * Counts every beep request and sounds it through the host, unless an explicit setting or, without
 * one, a quiet or absent host silences it.
 */
#include "platform/forms/beep.h"

#include <optional>

#include "platform/forms/host/host.h"

namespace {

uint32_t beepCount = 0;
std::optional<bool> silenced;

bool Silent() {
  if (silenced) return *silenced;
  return !HasHost() || TheHost().QuietByDefault();
}

}  // namespace

void MessageBeep(uint32_t) {
  ++beepCount;
  if (!Silent()) TheHost().Beep();
}

uint32_t MessageBeepCount() { return beepCount; }

void SetMessageBeepSilent(bool silent) { silenced = silent; }
