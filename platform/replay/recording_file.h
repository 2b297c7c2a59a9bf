// Recording files on disk: read only when they are regular files, a record
// at a time; and the digest that names the tile sheet a run read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/replay/recording.h"

// Opens the recording at path and reads its header; nullptr, with why in
// error (one line), when it is no regular file, cannot be read or is no
// recording of programVersion. A folder, a FIFO or a device is never read.
std::unique_ptr<RecordingReader> OpenRecording(const std::string& path, std::string_view programVersion,
                                               std::string& error);

// Reads the rest of a recording to its end or to where it stops short;
// false, with where it is broken in error, if a record is damaged.
bool CheckRecording(RecordingReader& reader, std::string& error);

// The digest (FNV-1a, 64 bits) of a regular file's bytes; 0 when there is
// no such file or it cannot be read.
uint64_t FileDigest(const std::string& path);
