// The recording file: what each record is written as, and what the reader
// makes of files that are whole, cut short, damaged, of another version or
// garbage; read from disk only when they are regular files, and a record at
// a time.
#include "platform/replay/recording.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/replay/recording_file.h"
#include "tests/replay/record_builder.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// CRC-32 as zip and PNG have it, a bit at a time.
uint32_t Crc(const Bytes& bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const uint8_t b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// Appends part and its check: the CRC-32 of every byte before it but the
// earlier checks (all of them in unchecked), low byte first.
void AppendChecked(Bytes& file, Bytes& unchecked, const Bytes& part) {
  file.insert(file.end(), part.begin(), part.end());
  unchecked.insert(unchecked.end(), part.begin(), part.end());
  const uint32_t crc = Crc(unchecked);
  file.insert(file.end(), {uint8_t(crc), uint8_t(crc >> 8), uint8_t(crc >> 16), uint8_t(crc >> 24)});
}

// The header's fields for a version, a format and a sheet.
Bytes HeaderFields(uint8_t format, const std::string& version, uint64_t sheet) {
  Bytes b = ToBytes("ORVELREC");
  b.insert(b.end(), {format, 0, uint8_t(version.size())});
  b.insert(b.end(), version.begin(), version.end());
  for (int i = 0; i < 8; ++i) b.push_back(uint8_t(sheet >> (8 * i)));
  return b;
}

constexpr uint64_t kSheet = 0x0807060504030201;

// A file of the header's fields and these parts, each followed by its check.
Bytes File(std::initializer_list<Bytes> parts, const Bytes& header = HeaderFields(2, "1.1", kSheet)) {
  Bytes file;
  Bytes unchecked;
  AppendChecked(file, unchecked, header);
  for (const Bytes& p : parts) AppendChecked(file, unchecked, p);
  return file;
}

// The header of a file of Orvel 1.1: magic, format 2, "1.1", the sheet
// kSheet (1, 2, ... 8 from its low byte up), its check.
Bytes Header() {
  const Bytes fields = {'O', 'R', 'V', 'E', 'L', 'R', 'E', 'C', 2, 0, 3, '1', '.', '1', 1, 2, 3, 4, 5, 6, 7, 8};
  return File({}, fields);
}

bool Read(const Bytes& bytes, Recording& recording, std::string& error) {
  return ReadRecording(bytes, "1.1", recording, error);
}

TEST(RecordingFile, TheCheckIsTheCrc32OfZipAndPng) { EXPECT_EQ(Crc(ToBytes("123456789")), 0xCBF43926u); }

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
    RecordingWriter writer;
    std::string header;
    writer.AppendHeader(header, "1.1", kSheet);
    std::string written;
    writer.AppendRecord(written, c.record);
    const Bytes file = File({c.bytes});
    EXPECT_EQ(ToBytes(header + written), file) << int(c.record.kind);
    Recording back;
    std::string error;
    ASSERT_TRUE(Read(File({c.bytes, {2}}), back, error)) << error;
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0], c.record);
    EXPECT_TRUE(back.complete);
  }
}

TEST(RecordingFile, TheHeaderIsTheMagicTheFormatTheProgramsVersionAndTheSheet) {
  RecordingWriter writer;
  std::string header;
  writer.AppendHeader(header, "1.1", kSheet);
  EXPECT_EQ(ToBytes(header), Header());
  std::string end;
  writer.AppendEnd(end);
  Bytes whole = Header();
  whole.insert(whole.end(), end.begin(), end.end());
  EXPECT_EQ(whole, File({{2}}));
  Recording recording;
  std::string error;
  ASSERT_TRUE(Read(whole, recording, error)) << error;
  EXPECT_EQ(recording.sheet, kSheet);
  EXPECT_TRUE(recording.complete);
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
  // Cut inside the tick, inside its check, after it, inside the move, in
  // its check, before the end record, inside the end's check.
  const Case cases[] = {{body, 0},      {body + 2, 0},  {body + 5, 0},  {body + 7, 1},
                        {body + 10, 1}, {body + 15, 1}, {body + 17, 2}, {body + 20, 2}};
  for (const Case& c : cases) {
    Recording recording;
    std::string error;
    ASSERT_TRUE(Read(Bytes(whole.begin(), whole.begin() + c.length), recording, error)) << c.length;
    EXPECT_EQ(recording.records.size(), c.records) << c.length;
    EXPECT_FALSE(recording.complete) << c.length;
  }
}

TEST(RecordingFile, ADamagedByteIsRefusedAtItsRecord) {
  const Bytes tick = {20, 3, 1};
  const Bytes move = {21, 0, 1, 0, 2, 4};
  const Bytes whole = File({tick, move, {2}});
  const size_t body = Header().size();
  // Where each record starts: the tick, the move, the end record.
  const size_t starts[] = {body, body + 7, body + 17, whole.size()};
  for (size_t at = 0; at < whole.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      Bytes damaged = whole;
      damaged[at] ^= uint8_t(1 << bit);
      Recording recording;
      std::string error;
      const bool read = Read(damaged, recording, error);
      if (at < body) {
        EXPECT_FALSE(read) << "header byte " << at << " bit " << bit;
        continue;
      }
      size_t record = 0;
      while (starts[record + 1] <= at) ++record;
      if (read) {
        // A record near the end, turned into the start of a longer one than
        // the file holds (no record is longer than 30 bytes with its
        // check), reads as a run cut short there.
        EXPECT_LT(whole.size() - starts[record], 30u) << "byte " << at << " bit " << bit;
        EXPECT_EQ(recording.records.size(), record) << "byte " << at << " bit " << bit;
        EXPECT_FALSE(recording.complete);
        continue;
      }
      EXPECT_EQ(error, "the recording is broken at byte " + std::to_string(starts[record]))
          << "byte " << at << " bit " << bit;
    }
  }

  // Records lost or swapped fail the check of the next one.
  const Bytes dropped = [&] {
    Bytes b = File({tick});
    Bytes rest = File({tick, move, {2}});
    b.insert(b.end(), rest.begin() + long(body + 7 + 10), rest.end());
    return b;
  }();
  const Bytes swapped = [&] {
    Bytes b = Header();
    Bytes withMove = File({move});
    Bytes withTick = File({tick});
    b.insert(b.end(), withMove.begin() + long(body), withMove.end());
    b.insert(b.end(), withTick.begin() + long(body), withTick.end());
    return b;
  }();
  for (const Bytes& b : {dropped, swapped}) {
    Recording recording;
    std::string error;
    EXPECT_FALSE(Read(b, recording, error));
    EXPECT_EQ(error.rfind("the recording is broken at byte ", 0), 0u) << error;
  }
}

TEST(RecordingFile, OtherFilesAreRefusedWithOneLine) {
  const auto header = [](uint8_t format, const std::string& version) {
    return File({}, HeaderFields(format, version, 0));
  };
  Bytes damagedHeader = Header();
  damagedHeader[20] ^= 1;
  // The first version of the format: no sheet and no checks.
  const Bytes firstFormat = {'O', 'R', 'V', 'E', 'L', 'R', 'E', 'C', 1, 0, 3, '1', '.', '1', 2};
  const Bytes shortHeader = {'O', 'R', 'V', 'E', 'L', 'R', 'E', 'C', 2, 0, 3, '1'};
  Bytes noCheck = Header();
  noCheck.pop_back();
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
      {noCheck, "the recording's header is cut short"},
      {firstFormat, "recording format 1, this program reads format 2"},
      {header(3, "1.1"), "recording format 3, this program reads format 2"},
      {damagedHeader, "the recording's header is broken"},
      {header(2, "1.2"), "recorded by Orvel 1.2, this is Orvel 1.1"},
      {header(2, "1\n1"), "recorded by Orvel 1?1, this is Orvel 1.1"},
      // No such kind of record: 0, 3, 16 + 0, 16 + 12.
      {File({{0}}), broken + "26"},
      {File({{20, 0, 1}, {3}}), broken + "33"},
      {File({{16, 0, 0}}), broken + "26"},
      {File({{28, 0, 0}}), broken + "26"},
      // A number of more than 32 bits, or written in more than five bytes.
      {File({{20, 0x80, 0x80, 0x80, 0x80, 0x10, 1}}), broken + "26"},
      {File({{1, 0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0}}), broken + "26"},
      // A fourth mouse button, a shift state no event has, a key's text too long.
      {File({{22, 0, 1, 3, 0, 0, 0}}), broken + "26"},
      {File({{21, 0, 1, 0x80, 0x01, 0, 0}}), broken + "26"},
      {File({{25, 0, 1, 0, 0, 65}}), broken + "26"},
      // Anything after the end record.
      {File({{2}, {2}}), broken + "26"},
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

TEST(RecordingFile, TheReaderTakesTheFilesBytesAsItNeedsThem) {
  // A run of a million ticks: some 7 MB.
  RecordingWriter writer;
  std::string file;
  writer.AppendHeader(file, "1.1", kSheet);
  for (int i = 0; i < 1000000; ++i) writer.AppendRecord(file, EventRecord(EventKind::Timer, 20, 1));
  writer.AppendEnd(file);
  size_t taken = 0;
  RecordingReader reader([&](std::span<uint8_t> into) {
    const size_t n = std::min(into.size(), file.size() - taken);
    std::copy_n(file.begin() + long(taken), n, into.begin());
    taken += n;
    return long(n);
  });
  std::string error;
  ASSERT_TRUE(reader.ReadHeader("1.1", error)) << error;
  Record record;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(reader.Read(record, error), RecordingReader::Next::Record);
  EXPECT_EQ(record, EventRecord(EventKind::Timer, 20, 1));
  EXPECT_LE(taken, size_t(1) << 16);
  size_t records = 3;
  while (reader.Read(record, error) == RecordingReader::Next::Record) ++records;
  EXPECT_EQ(records, 1000000u);
  EXPECT_EQ(reader.Read(record, error), RecordingReader::Next::End);
  EXPECT_EQ(taken, file.size());
}

class RecordingFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("orvel_recording_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Write(const char* name, const Bytes& bytes) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(RecordingFileOnDisk, OnlyARegularFileIsRead) {
  const std::string fifo = (folder_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string error;
  };
  // A FIFO without a writer, a device that never ends, a folder.
  const Case cases[] = {
      {fifo, fifo + ": not a regular file"},
      {"/dev/zero", "/dev/zero: not a regular file"},
      {folder_.string(), folder_.string() + ": a folder, not a file"},
      {(folder_ / "missing.rec").string(), (folder_ / "missing.rec").string() + ": No such file or directory"},
      {Write("zeros.rec", Bytes(4096, 0)), (folder_ / "zeros.rec").string() + ": not an Orvel recording"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(OpenRecording(c.path, "1.1", error), nullptr) << c.path;
    EXPECT_EQ(error, c.error);
  }

  const std::string good = Write("good.rec", File({{20, 3, 1}, {2}}));
  std::string error;
  const std::unique_ptr<RecordingReader> reader = OpenRecording(good, "1.1", error);
  ASSERT_NE(reader, nullptr) << error;
  EXPECT_EQ(reader->Sheet(), kSheet);
  EXPECT_TRUE(CheckRecording(*reader, error)) << error;

  const std::string damaged = Write("damaged.rec", File({{20, 3, 1}, {20, 3, 1}, {3}}));
  const std::unique_ptr<RecordingReader> second = OpenRecording(damaged, "1.1", error);
  ASSERT_NE(second, nullptr) << error;
  EXPECT_FALSE(CheckRecording(*second, error));
  EXPECT_EQ(error, "the recording is broken at byte 40");
}

TEST_F(RecordingFileOnDisk, TheSheetsDigestIsFnv1aOfItsBytes) {
  // The published values of 64-bit FNV-1a: its offset basis for no bytes, and "a".
  EXPECT_EQ(FileDigest(Write("empty.bmp", {})), 0xCBF29CE484222325u);
  EXPECT_EQ(FileDigest(Write("a.bmp", {'a'})), 0xAF63DC4C8601EC8Cu);
  EXPECT_EQ(FileDigest((folder_ / "missing.bmp").string()), 0u);
  EXPECT_EQ(FileDigest(folder_.string()), 0u);
}

}  // namespace
