// The file of a recorded run, in our own small format. It begins with a
// header: the eight bytes "ORVELREC", the format version as two bytes (low
// byte first), the program's version as one byte of length and its
// characters, and the digest of the tile sheet the run read (eight bytes,
// low byte first; 0 for a sheet that could not be read). Records follow,
// each one byte of kind and then whole numbers written seven bits a byte,
// low bits first, the top bit set on every byte but the last (numbers that
// may be negative first zigzag-coded: 0, -1, 1, -2 ... as 0, 1, 2, 3 ...):
//   1   Randomize took: the value.
//   2   end of the run: nothing; the file's last record.
//   16 + an event's kind: milliseconds since the run's previous event, the
//       object's number counted from the first object the run made (0: no
//       object), then for
//         MouseMove     shift, x, y
//         MouseDown     button, shift, x, y
//         Key           key, modifiers, the text's length, its bytes (UTF-8)
//         DialogClosed  the modal result
//       and nothing for the other kinds.
// The header and every record end with a check: four bytes, low byte
// first, the CRC-32 (the one of zip and PNG) of every byte of the file
// before them but the earlier checks. A damaged byte, a record lost or two
// swapped fail the next check; a file that simply stops, as a killed run
// leaves it, holds whole records up to where it stops.
//
// A key is written as the forms layer's events carry it: Qt's key codes
// (Qt::Key: 0x41 for A, 0x01000020 for Shift...), and as modifiers the keys
// held as it went down, not counting the key itself: Shift 0x02000000,
// Control 0x04000000, Alt 0x08000000, Meta 0x10000000, a key of the keypad
// 0x20000000, the group switch 0x40000000.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/event.h"

// The format version this program writes and reads.
inline constexpr uint16_t kRecordingFormat = 2;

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

// Writes a file's bytes in order, each part with its check, appended to
// bytes (which may be handed on and emptied between parts).
class RecordingWriter {
 public:
  void AppendHeader(std::string& bytes, std::string_view programVersion, uint64_t sheet);
  void AppendRecord(std::string& bytes, const Record& record);
  void AppendEnd(std::string& bytes);

 private:
  // Appends the check of everything written so far.
  void Check(std::string& bytes, size_t from);
  uint32_t crc_ = 0;
};

// Where a reader gets its bytes: fills the front of into, and returns how
// many bytes it put there (0 at the end of the file, -1 if it cannot read).
using ByteSource = std::function<long(std::span<uint8_t> into)>;

// Reads a recording record by record, taking its bytes from the source as
// they are needed. Reads nothing outside its buffer, whatever the bytes.
class RecordingReader {
 public:
  explicit RecordingReader(ByteSource source);

  // Reads the header of a file made by programVersion; false, with why in
  // error (one line), if it is none.
  bool ReadHeader(std::string_view programVersion, std::string& error);
  // The digest of the tile sheet the recorded run read.
  uint64_t Sheet() const { return sheet_; }

  enum class Next {
    Record,  // record holds the next record
    End,     // the end record: the run is complete
    Cut,     // the file stops short of a whole record: the run was cut short
    Broken,  // damaged here, or not readable; error says where or why
  };
  // Reads the next record; once it has said End, Cut or Broken, says it again.
  Next Read(Record& record, std::string& error);

 private:
  // Has at least `count` bytes ready unless the file ends or fails first.
  void Want(size_t count);

  ByteSource source_;
  std::vector<uint8_t> buffer_;
  size_t at_ = 0;         // the next byte to read in buffer_
  size_t filled_ = 0;     // the bytes of buffer_ that hold the file's
  uint64_t offset_ = 0;   // the file offset of buffer_'s first byte
  bool exhausted_ = false;
  bool failed_ = false;
  uint32_t crc_ = 0;
  uint64_t sheet_ = 0;
  Next ended_ = Next::Record;  // End, Cut or Broken once met
  std::string error_;
};

// A recording read whole from bytes in memory.
struct Recording {
  std::vector<Record> records;
  // Whether it ends with its end record; a run that was killed has none,
  // and its last record may be cut off.
  bool complete = false;
  uint64_t sheet = 0;
};

// Reads a whole file made by programVersion, from its bytes or from a
// source. On success fills recording with every whole record; else says
// why in error (one line) and returns false, leaving recording empty.
bool ReadRecording(std::span<const uint8_t> bytes, std::string_view programVersion, Recording& recording,
                   std::string& error);
bool ReadRecording(ByteSource source, std::string_view programVersion, Recording& recording, std::string& error);
