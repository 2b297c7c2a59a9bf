// Fuzz target: any bytes as a recording through the replay's reader. It
// must stay inside its data, refuse with a reason or give records that
// write back and read again as the same records.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/replay/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Recording recording;
  std::string error;
  if (!ReadRecording(std::span(data, size), "1.1", recording, error)) {
    if (error.empty() || error.find('\n') != std::string::npos || !recording.records.empty()) std::abort();
    return 0;
  }
  std::string again;
  AppendHeader(again, "1.1");
  for (const Record& r : recording.records) AppendRecord(again, r);
  if (recording.complete) AppendEnd(again);
  Recording back;
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(again.data()), again.size());
  if (!ReadRecording(bytes, "1.1", back, error) || back.records != recording.records ||
      back.complete != recording.complete) {
    std::abort();
  }
  return 0;
}
