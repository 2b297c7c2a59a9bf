// Records put together field by field: for the recording file's tests and
// the fuzz target's seeds.
#pragma once

#include <cstdint>

#include "platform/replay/recording.h"

// An event record of `kind` for the numbered object, `delay` ms after the
// one before; its other fields left as a record starts.
inline Record EventRecord(EventKind kind, uint32_t delay, uint32_t object) {
  Record r;
  r.kind = kind;
  r.delay = delay;
  r.object = object;
  return r;
}
