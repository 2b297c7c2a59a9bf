// Fuzz target: any bytes as a recording through the replay's reader. It
// must stay inside its data, refuse with a reason or give records that
// write back and read again as the same records; and it must read the same
// whether the file's bytes come all at once or a few at a time.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/replay/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  Recording recording;
  std::string error;
  const bool read = ReadRecording(bytes, "1.1", recording, error);

  // Three bytes at a time, as a slow file might give them.
  Recording again;
  std::string againError;
  std::span<const uint8_t> rest = bytes;
  const bool readAgain = ReadRecording(
      [&rest](std::span<uint8_t> into) {
        const size_t n = std::min({into.size(), rest.size(), size_t(3)});
        std::copy_n(rest.begin(), n, into.begin());
        rest = rest.subspan(n);
        return long(n);
      },
      "1.1", again, againError);
  if (readAgain != read || againError != (read ? std::string() : error) || again.records != recording.records ||
      again.complete != recording.complete || again.sheet != recording.sheet) {
    std::abort();
  }

  if (!read) {
    if (error.empty() || error.find('\n') != std::string::npos || !recording.records.empty()) std::abort();
    return 0;
  }
  RecordingWriter writer;
  std::string written;
  writer.AppendHeader(written, "1.1", recording.sheet);
  for (const Record& r : recording.records) writer.AppendRecord(written, r);
  if (recording.complete) writer.AppendEnd(written);
  Recording back;
  const auto writtenBytes = std::span(reinterpret_cast<const uint8_t*>(written.data()), written.size());
  if (!ReadRecording(writtenBytes, "1.1", back, error) || back.records != recording.records ||
      back.complete != recording.complete || back.sheet != recording.sheet) {
    std::abort();
  }
  return 0;
}
