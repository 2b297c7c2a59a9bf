/*
 * Turns a recorded run into bytes and back again. The writer appends header, records and end mark
 * to a string, closing each part with a CRC that runs on from the parts before it, so one writer
 * must append them in file order. The reader slides a fixed buffer over its source, decodes with a
 * bounds-checked cursor and carries the same CRC along, so ReadHeader must succeed before the
 * first Read. A file that stops inside a record counts as cut and wrong data as broken, and either
 * answer sticks. ReadRecording loops over the reader to gather a whole run.
 */
#include "platform/replay/recording.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::string_view kMagic = "ORVELREC";
constexpr uint8_t kRandomizeCode = 1;
constexpr uint8_t kEndCode = 2;
constexpr uint8_t kEventCode = 16;  // plus the event's kind
// Every bit up to and including ssDouble's: were that flag 0x40, the limit would be 0x7F.
// ReadEvent refuses a larger shift.
constexpr uint8_t kLastShift = ssDouble * 2 - 1;
constexpr size_t kCheckSize = 4;
constexpr size_t kSheetSize = 8;
// The magic, the format and the version's length.
constexpr size_t kFixedHeader = kMagic.size() + 3;
// No record is longer: a key's kind, five numbers of at most five bytes,
// its text and the check.
constexpr size_t kLongestRecord = 1 + 5 * 5 + kMaxKeyText + kCheckSize;
// The bytes a reader asks of its source at a time, at most.
constexpr size_t kReadAhead = 1 << 16;

// CRC-32 with the reflected polynomial 0xEDB88320, a byte at a time.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}();

// The CRC-32 of what crc covered, then bytes.
uint32_t Crc32(uint32_t crc, std::span<const uint8_t> bytes) {
  // Undoes the inversion of the last return, so a finished CRC can be passed back in to go on:
  // Crc32(Crc32(0, a), b) is the CRC of a followed by b.
  crc = ~crc;
  for (const uint8_t b : bytes) crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// The view points into s and is void once s grows, so Check takes its CRC before it appends
// anything.
std::span<const uint8_t> BytesOf(const std::string& s, size_t from) {
  return {reinterpret_cast<const uint8_t*>(s.data()) + from, s.size() - from};
}

uint32_t LowFirst(std::span<const uint8_t> bytes) {
  uint32_t n = 0;
  for (size_t i = bytes.size(); i-- > 0;) n = n << 8 | bytes[i];
  return n;
}

// Zero still takes one byte. 300 becomes 0xAC 0x02: its low seven bits, 0x2C, with the top bit
// set, then 300 >> 7 = 2.
void PutNumber(std::string& bytes, uint32_t n) {
  while (n >= 0x80) {
    bytes.push_back(char(0x80 | (n & 0x7F)));
    n >>= 7;
  }
  bytes.push_back(char(n));
}

void PutSigned(std::string& bytes, int32_t n) {
  // The right shift spreads the sign over all bits: -2 doubled is 0xFFFFFFFC, and flipped by
  // 0xFFFFFFFF it is 3. Small negative numbers so stay one byte long.
  PutNumber(bytes, (uint32_t(n) << 1) ^ uint32_t(n >> 31));
}

int32_t Unzigzag(uint32_t n) { return int32_t((n >> 1) ^ (0u - (n & 1))); }

// A text from a file fit for a one-line message: anything but printable
// ASCII shows as '?'.
std::string Printable(std::string text) {
  for (char& c : text) {
    // Where char is signed, bytes from 0x80 up are negative and fall under the first test; where
    // it is unsigned, the second catches them.
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return text;
}

// Writer and reader both ask here, so shift, x and y are in a record for both or for neither.
bool HasPosition(EventKind kind) { return kind == EventKind::MouseMove || kind == EventKind::MouseDown; }

// Walks the bytes of one record; each read says whether it got whole data,
// ran off the end, or met data no writer makes.
class Cursor {
 public:
  enum Status { kOk, kCut, kBad };

  explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Offset() const { return at_; }

  Status Byte(uint8_t& b) {
    if (at_ == bytes_.size()) return kCut;
    b = bytes_[at_++];
    return kOk;
  }

  // At most five bytes, and no bits beyond the 32nd.
  Status Number(uint32_t& n) {
    n = 0;
    for (int i = 0; i < 5; ++i) {
      uint8_t b = 0;
      if (Byte(b) != kOk) return kCut;
      // The fifth byte holds bits 28 to 31, so only its low four may be set; this also refuses a
      // top bit that asks for a sixth byte.
      if (i == 4 && b > 0x0F) return kBad;
      n |= uint32_t(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) return kOk;
    }
    return kBad;
  }

  Status Signed(int32_t& n) {
    uint32_t u = 0;
    const Status s = Number(u);
    n = Unzigzag(u);
    return s;
  }

  Status Text(size_t length, std::string& text) {
    // Compares with what is left instead of adding to at_, so no length can overflow; at_ never
    // passes the size, so the subtraction cannot wrap.
    if (bytes_.size() - at_ < length) return kCut;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return kOk;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// Reads one event record's fields after its kind byte.
Cursor::Status ReadEvent(Cursor& in, Record& r) {
  // The order of the fields must mirror AppendRecord, as nothing in the bytes names them.
  uint32_t n = 0;
  Cursor::Status s = in.Number(r.delay);
  if (s == Cursor::kOk) s = in.Number(r.object);
  if (s != Cursor::kOk) return s;
  if (r.kind == EventKind::MouseDown) {
    if ((s = in.Number(n)) != Cursor::kOk) return s;
    if (n > mbMiddle) return Cursor::kBad;
    r.button = TMouseButton(n);
  }
  if (HasPosition(r.kind)) {
    if ((s = in.Number(n)) != Cursor::kOk) return s;
    if (n > kLastShift) return Cursor::kBad;
    r.shift = TShiftState(n);
    if ((s = in.Signed(r.x)) != Cursor::kOk) return s;
    if ((s = in.Signed(r.y)) != Cursor::kOk) return s;
  }
  if (r.kind == EventKind::Key) {
    if ((s = in.Signed(r.value)) != Cursor::kOk) return s;
    if ((s = in.Number(r.modifiers)) != Cursor::kOk) return s;
    if ((s = in.Number(n)) != Cursor::kOk) return s;
    // Keeps a record within kLongestRecord, the most that Read asks for; a longer text would look
    // like a file cut short.
    if (n > kMaxKeyText) return Cursor::kBad;
    return in.Text(n, r.text);
  }
  if (r.kind == EventKind::DialogClosed) return in.Signed(r.value);
  return Cursor::kOk;
}

// Reads one record, its kind byte first; sets end for the end record.
Cursor::Status ReadRecord(Cursor& in, Record& r, bool& end) {
  uint8_t code = 0;
  if (in.Byte(code) != Cursor::kOk) return Cursor::kCut;
  end = code == kEndCode;
  if (end) return Cursor::kOk;
  if (code == kRandomizeCode) {
    r.type = Record::Type::Randomize;
    return in.Number(r.random);
  }
  // Codes 17 up to DialogClosed's are events; 16 itself is none. A kind numbered above
  // DialogClosed is refused until this bound moves.
  if (code <= kEventCode || code > kEventCode + uint8_t(EventKind::DialogClosed)) return Cursor::kBad;
  r.kind = EventKind(code - kEventCode);
  return ReadEvent(in, r);
}

}  // namespace

// Must be the writer's first call: the reader starts its CRC from 0 at the header.
void RecordingWriter::AppendHeader(std::string& bytes, std::string_view programVersion, uint64_t sheet) {
  const size_t from = bytes.size();
  bytes += kMagic;
  bytes.push_back(char(kRecordingFormat & 0xFF));
  bytes.push_back(char(kRecordingFormat >> 8));
  // The length is stored in one byte, so at most 255 characters go in.
  const std::string_view version = programVersion.substr(0, 255);
  bytes.push_back(char(version.size()));
  bytes += version;
  for (size_t i = 0; i < kSheetSize; ++i) bytes.push_back(char(sheet >> (8 * i)));
  Check(bytes, from);
}

void RecordingWriter::AppendRecord(std::string& bytes, const Record& r) {
  const size_t from = bytes.size();
  if (r.type == Record::Type::Randomize) {
    bytes.push_back(char(kRandomizeCode));
    PutNumber(bytes, r.random);
    Check(bytes, from);
    return;
  }
  bytes.push_back(char(kEventCode + uint8_t(r.kind)));
  PutNumber(bytes, r.delay);
  PutNumber(bytes, r.object);
  if (r.kind == EventKind::MouseDown) PutNumber(bytes, r.button);
  if (HasPosition(r.kind)) {
    PutNumber(bytes, r.shift);
    PutSigned(bytes, r.x);
    PutSigned(bytes, r.y);
  }
  if (r.kind == EventKind::Key) {
    const std::string_view text = std::string_view(r.text).substr(0, kMaxKeyText);
    PutSigned(bytes, r.value);
    PutNumber(bytes, r.modifiers);
    PutNumber(bytes, uint32_t(text.size()));
    bytes += text;
  }
  if (r.kind == EventKind::DialogClosed) PutSigned(bytes, r.value);
  Check(bytes, from);
}

void RecordingWriter::AppendEnd(std::string& bytes) {
  const size_t from = bytes.size();
  bytes.push_back(char(kEndCode));
  Check(bytes, from);
}

void RecordingWriter::Check(std::string& bytes, size_t from) {
  // Covers only the part from `from` on. The four check bytes come after and are never fed to the
  // CRC, just as the reader steps over them.
  crc_ = Crc32(crc_, BytesOf(bytes, from));
  for (size_t i = 0; i < kCheckSize; ++i) bytes.push_back(char(crc_ >> (8 * i)));
}

// The buffer never grows, so each Want must fit in it; the largest are 278 bytes for a header with
// a 255-character version and 94 for a record.
RecordingReader::RecordingReader(ByteSource source) : source_(std::move(source)), buffer_(kReadAhead) {}

void RecordingReader::Want(size_t count) {
  if (filled_ - at_ >= count || exhausted_) return;
  // Moves the unread bytes to the front to make room. offset_ grows by what at_ loses, so offset_
  // + at_ stays the same place in the file.
  std::memmove(buffer_.data(), buffer_.data() + at_, filled_ - at_);
  offset_ += at_;
  filled_ -= at_;
  at_ = 0;
  while (filled_ < count && !exhausted_) {
    const long got = source_(std::span(buffer_).subspan(filled_));
    // A source may give fewer bytes than asked, hence the loop. Zero is the plain end; a negative
    // count, or one larger than the room offered, is a failure. Either way the source is not asked
    // again.
    if (got <= 0 || size_t(got) > buffer_.size() - filled_) {
      exhausted_ = true;
      failed_ = got != 0;
    } else {
      filled_ += size_t(got);
    }
  }
}

bool RecordingReader::ReadHeader(std::string_view programVersion, std::string& error) {
  Want(kFixedHeader);
  const uint8_t* b = buffer_.data();
  if (failed_) {
    error = "cannot read the file";
    return false;
  }
  // Comes before the length test, so a short foreign file is called no recording, and only one
  // with the whole magic is called cut short.
  if (filled_ < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), b)) {
    error = "not an Orvel recording";
    return false;
  }
  if (filled_ < kFixedHeader) {
    error = "the recording's header is cut short";
    return false;
  }
  const unsigned format = b[kMagic.size()] | b[kMagic.size() + 1] << 8;
  if (format != kRecordingFormat) {
    error = "recording format " + std::to_string(format) + ", this program reads format " +
            std::to_string(kRecordingFormat);
    return false;
  }
  // For version "1.1" this is 11 + 3 + 8 = 22 bytes, and the check makes 26. The next Want moves
  // nothing, as at_ is still 0, so b stays good.
  const size_t length = kFixedHeader + b[kFixedHeader - 1] + kSheetSize;
  Want(length + kCheckSize);
  if (filled_ < length + kCheckSize) {
    error = failed_ ? "cannot read the file" : "the recording's header is cut short";
    return false;
  }
  crc_ = Crc32(0, std::span(buffer_).first(length));
  if (LowFirst(std::span(buffer_).subspan(length, kCheckSize)) != crc_) {
    error = "the recording's header is broken";
    return false;
  }
  const std::string version(reinterpret_cast<const char*>(b + kFixedHeader), b[kFixedHeader - 1]);
  // Compared only after the check has passed, so a damaged version shows as a broken header and
  // not as another program's file.
  if (version != programVersion) {
    error = "recorded by Orvel " + Printable(version) + ", this is Orvel " + std::string(programVersion);
    return false;
  }
  sheet_ = 0;
  for (size_t i = kSheetSize; i-- > 0;) sheet_ = sheet_ << 8 | b[length - kSheetSize + i];
  at_ = length + kCheckSize;
  return true;
}

RecordingReader::Next RecordingReader::Read(Record& record, std::string& error) {
  if (ended_ != Next::Record) {
    error = error_;
    return ended_;
  }
  // Asks for the longest record whatever comes next. Fewer bytes are ready only when the source
  // has ended or failed, so kCut below cannot mean that more would follow.
  Want(kLongestRecord);
  const std::span<const uint8_t> ready = std::span(buffer_).subspan(at_, filled_ - at_);
  const uint64_t start = offset_ + at_;
  Cursor in(ready);
  Record r;
  bool end = false;
  Cursor::Status s = ReadRecord(in, r, end);
  const size_t length = in.Offset();
  if (s == Cursor::kOk && ready.size() - length < kCheckSize) s = Cursor::kCut;
  if (s == Cursor::kOk) {
    crc_ = Crc32(crc_, ready.first(length));
    if (LowFirst(ready.subspan(length, kCheckSize)) != crc_) s = Cursor::kBad;
  }
  if (s == Cursor::kOk) {
    at_ += length + kCheckSize;
    if (end) {
      // This may shift the buffer, so `ready` must not be used from here on.
      Want(1);
      // Nothing may follow the end record: one more byte, or a failed read, makes the file broken.
      s = filled_ == at_ && !failed_ ? Cursor::kOk : Cursor::kBad;
    }
  }
  // A failed read counts only once a record lacks bytes; whole records read before it are still
  // handed out.
  if (s == Cursor::kCut && failed_) {
    ended_ = Next::Broken;
    error_ = "cannot read the recording at byte " + std::to_string(start);
  } else if (s == Cursor::kCut) {
    ended_ = Next::Cut;
  } else if (s == Cursor::kBad) {
    ended_ = Next::Broken;
    error_ = "the recording is broken at byte " + std::to_string(start);
  } else if (end) {
    ended_ = Next::End;
  } else {
    // The caller's record changes only here, after the check has passed.
    record = std::move(r);
    return Next::Record;
  }
  error = error_;
  return ended_;
}

bool ReadRecording(ByteSource source, std::string_view programVersion, Recording& recording, std::string& error) {
  recording = Recording{};
  RecordingReader reader(std::move(source));
  if (!reader.ReadHeader(programVersion, error)) return false;
  recording.sheet = reader.Sheet();
  for (;;) {
    Record r;
    switch (reader.Read(r, error)) {
      case RecordingReader::Next::Record: recording.records.push_back(std::move(r)); continue;
      case RecordingReader::Next::End: recording.complete = true; return true;
      // A cut run is a success too: the whole records stay and complete remains false.
      case RecordingReader::Next::Cut: return true;
      case RecordingReader::Next::Broken: recording = Recording{}; return false;
    }
  }
}

bool ReadRecording(std::span<const uint8_t> bytes, std::string_view programVersion, Recording& recording,
                   std::string& error) {
  return ReadRecording(
      [bytes](std::span<uint8_t> into) mutable {
        // The lambda's own view shrinks with each call, so once it is empty n is 0, which the
        // reader takes as the end.
        const size_t n = std::min(into.size(), bytes.size());
        std::copy_n(bytes.begin(), n, into.begin());
        bytes = bytes.subspan(n);
        return long(n);
      },
      programVersion, recording, error);
}
