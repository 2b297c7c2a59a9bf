// The recording file: what each record is written as, and what the reader
// makes of files that are whole, cut short, of another version or garbage.
#include "platform/replay/recording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/replay/record_builder.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The header of a file of Orvel 1.1: magic, format 1, "1.1".
Bytes Header() {
  Bytes b = ToBytes("ORVELREC");
  b.insert(b.end(), {1, 0, 3, '1', '.', '1'});
  return b;
}

Bytes File(std::initializer_list<Bytes> parts) {
  Bytes b = Header();
  for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}

bool Read(const Bytes& bytes, Recording& recording, std::string& error) {
  return ReadRecording(bytes, "1.1", recording, error);
}

TEST(RecordingFile, EachRecordIsWrittenAsTheFormatSays) {
  Record move = EventRecord(EventKind::MouseMove, 20, 3);
  move.shift = ssLeft;
  move.x = -1;
  move.y = 300;
  Record press = EventRecord(EventKind::MouseDown, 0, 130);
  press.button = mbRight;
  press.x = 7;
  press.y = 2;
  Record key = EventRecord(EventKind::Key, 5, 9);
  key.value = 0x41;
  key.modifiers = 0x02000000;
  key.text = "A";
  Record closed = EventRecord(EventKind::DialogClosed, 1, 0);
  closed.value = 2;
  Record random;
  random.type = Record::Type::Randomize;
  random.random = 43200000;  // noon

  struct Case {
    Record record;
    Bytes bytes;
  };
  const Case cases[] = {
      // 16 + 5; 20 ms; object 3; ssLeft; x -1 zigzags to 1; y 300 to 600 = 0x258.
      {move, {21, 20, 3, 8, 1, 0xD8, 0x04}},
      // 16 + 6; object 130 = 0x82 in two bytes; right button; no shift; 7 and 2 zigzagged.
      {press, {22, 0, 0x82, 0x01, 1, 0, 14, 4}},
      // 16 + 9; key 0x41 zigzagged to 0x82; the Shift modifier, 1 << 25, in four bytes; "A".
      {key, {25, 5, 9, 0x82, 0x01, 0x80, 0x80, 0x80, 0x10, 1, 'A'}},
      {closed, {27, 1, 0, 4}},
      {EventRecord(EventKind::Timer, 0, 1), {20, 0, 1}},
      // 43,200,000 = 0x2932E00: 0x00 | 0x80, 0x5C | 0x80, 0x4C | 0x80, 0x14.
      {random, {1, 0x80, 0xDC, 0xCC, 0x14}},
  };
  for (const Case& c : cases) {
    std::string written;
    AppendRecord(written, c.record);
    EXPECT_EQ(ToBytes(written), c.bytes) << int(c.record.kind);
    Recording back;
    std::string error;
    Bytes file = File({c.bytes, {2}});
    ASSERT_TRUE(Read(file, back, error)) << error;
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0], c.record);
    EXPECT_TRUE(back.complete);
  }
}

TEST(RecordingFile, TheHeaderIsTheMagicTheFormatAndTheProgramsVersion) {
  std::string header;
  AppendHeader(header, "1.1");
  EXPECT_EQ(ToBytes(header), Header());
}

TEST(RecordingFile, ARecordingCutShortGivesItsWholeRecordsAndSaysItIsNotComplete) {
  const Bytes tick = {20, 3, 1};
  const Bytes move = {21, 0, 1, 0, 2, 4};
  const Bytes whole = File({tick, move, {2}});
  const size_t body = Header().size();
  struct Case {
    size_t length;
    size_t records;
  };
  // Cut inside the tick, after it, inside the move, before the end record.
  const Case cases[] = {{body, 0}, {body + 2, 0}, {body + 3, 1}, {body + 5, 1}, {body + 8, 1}, {body + 9, 2}};
  for (const Case& c : cases) {
    Recording recording;
    std::string error;
    ASSERT_TRUE(Read(Bytes(whole.begin(), whole.begin() + c.length), recording, error)) << c.length;
    EXPECT_EQ(recording.records.size(), c.records) << c.length;
    EXPECT_FALSE(recording.complete) << c.length;
  }
}

TEST(RecordingFile, OtherFilesAreRefusedWithOneLine) {
  Bytes otherFormat = Header();
  otherFormat[8] = 2;
  Bytes otherVersion = Header();
  otherVersion[13] = '2';
  Bytes brokenVersion = Header();
  brokenVersion[12] = '\n';
  const Bytes shortHeader = {'O', 'R', 'V', 'E', 'L', 'R', 'E', 'C', 1, 0, 3, '1'};
  struct Case {
    Bytes bytes;
    std::string error;
  };
  const std::string broken = "the recording is broken at byte ";
  const Case cases[] = {
      {{}, "not an Orvel recording"},
      {ToBytes("BM6\x03"), "not an Orvel recording"},
      {ToBytes("ORVEL"), "not an Orvel recording"},
      {shortHeader, "the recording's header is cut short"},
      {otherFormat, "recording format 2, this program reads format 1"},
      {otherVersion, "recorded by Orvel 1.2, this is Orvel 1.1"},
      {brokenVersion, "recorded by Orvel 1?1, this is Orvel 1.1"},
      // No such kind of record: 0, 3, 16 + 0, 16 + 12.
      {File({{0}}), broken + "14"},
      {File({{20, 0, 1}, {3}}), broken + "17"},
      {File({{16, 0, 0}}), broken + "14"},
      {File({{28, 0, 0}}), broken + "14"},
      // A number of more than 32 bits, or written in more than five bytes.
      {File({{20, 0x80, 0x80, 0x80, 0x80, 0x10, 1}}), broken + "14"},
      {File({{1, 0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0}}), broken + "14"},
      // A fourth mouse button, a shift state no event has, a key's text too long.
      {File({{22, 0, 1, 3, 0, 0, 0}}), broken + "14"},
      {File({{21, 0, 1, 0x80, 0x01, 0, 0}}), broken + "14"},
      {File({{25, 0, 1, 0, 0, 65}}), broken + "14"},
      // Anything after the end record.
      {File({{2, 2}}), broken + "14"},
  };
  for (const Case& c : cases) {
    Recording recording;
    recording.records.resize(3);
    std::string error;
    EXPECT_FALSE(Read(c.bytes, recording, error)) << c.error;
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(recording.records.empty());
  }
}

}  // namespace
