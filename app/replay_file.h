// A recording to play back, opened once it has been read through.
#pragma once

#include <memory>
#include <string>

#include "platform/replay/recording.h"

// Opens the recording at `path`: one of another tile sheet, or damaged
// anywhere, is refused (nullptr, and why in error) before any window.
std::unique_ptr<RecordingReader> OpenReplay(const std::string& path, std::string& error);
