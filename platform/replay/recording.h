// The file of a recorded run, in our own small format. It begins with a
// header: the eight bytes "ORVELREC", the format version as two bytes (low
// byte first), and the program's version as one byte of length and its
// characters. Records follow, each one byte of kind and then whole numbers
// written seven bits a byte, low bits first, the top bit set on every byte
// but the last (numbers that may be negative first zigzag-coded: 0, -1, 1,
// -2 ... as 0, 1, 2, 3 ...):
//   1   Randomize took: the value.
//   2   end of the run: nothing; the file's last byte.
//   16 + an event's kind: milliseconds since the run's previous event, the
//       object's number counted from the first object the run made (0: no
//       object), then for
//         MouseMove     shift, x, y
//         MouseDown     button, shift, x, y
//         Key           key, modifiers, the text's length, its bytes (UTF-8)
//         DialogClosed  the modal result
//       and nothing for the other kinds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/event.h"

// The format version this program writes and reads.
inline constexpr uint16_t kRecordingFormat = 1;

// One record of a recording, as a run made it.
struct Record {
  enum class Type : uint8_t { Randomize, Event };
  Type type = Type::Event;
  uint32_t random = 0;  // Randomize: the value it took
  // An event:
  EventKind kind = EventKind::Timer;
  uint32_t delay = 0;   // milliseconds after the previous event
  uint32_t object = 0;  // 1 for the first object the run made; 0 for none
  TMouseButton button = mbLeft;
  TShiftState shift = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t value = 0;  // a key's code; a closed dialog's result
  uint32_t modifiers = 0;
  std::string text;

  bool operator==(const Record&) const = default;
};

// The longest text of a key record.
inline constexpr size_t kMaxKeyText = 64;

// Appends to a file's bytes: its header, a record, the end record.
void AppendHeader(std::string& bytes, std::string_view programVersion);
void AppendRecord(std::string& bytes, const Record& record);
void AppendEnd(std::string& bytes);

// A recording read back.
struct Recording {
  std::vector<Record> records;
  // Whether it ends with its end record; a run that was killed has none,
  // and its last record may be cut off.
  bool complete = false;
};

// Reads a whole file made by programVersion. On success fills recording
// with every whole record; else says why in error (one line) and returns
// false. Reads nothing outside bytes.
bool ReadRecording(std::span<const uint8_t> bytes, std::string_view programVersion, Recording& recording,
                   std::string& error);
