#include "platform/replay/recording.h"

#include <algorithm>

namespace {

constexpr std::string_view kMagic = "ORVELREC";
constexpr uint8_t kRandomizeCode = 1;
constexpr uint8_t kEndCode = 2;
constexpr uint8_t kEventCode = 16;  // plus the event's kind
constexpr uint8_t kLastShift = ssDouble * 2 - 1;

void PutNumber(std::string& bytes, uint32_t n) {
  while (n >= 0x80) {
    bytes.push_back(char(0x80 | (n & 0x7F)));
    n >>= 7;
  }
  bytes.push_back(char(n));
}

void PutSigned(std::string& bytes, int32_t n) {
  PutNumber(bytes, (uint32_t(n) << 1) ^ uint32_t(n >> 31));
}

int32_t Unzigzag(uint32_t n) { return int32_t((n >> 1) ^ (0u - (n & 1))); }

// A text from a file fit for a one-line message: anything but printable
// ASCII shows as '?'.
std::string Printable(std::string text) {
  for (char& c : text) {
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return text;
}

bool HasPosition(EventKind kind) { return kind == EventKind::MouseMove || kind == EventKind::MouseDown; }

// Walks the bytes of a file; each read says whether it got whole data,
// ran off the end, or met data no writer makes.
class Reader {
 public:
  enum Status { kOk, kCut, kBad };

  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ == bytes_.size(); }
  size_t Offset() const { return at_; }

  Status Byte(uint8_t& b) {
    if (AtEnd()) return kCut;
    b = bytes_[at_++];
    return kOk;
  }

  // At most five bytes, and no bits beyond the 32nd.
  Status Number(uint32_t& n) {
    n = 0;
    for (int i = 0; i < 5; ++i) {
      uint8_t b = 0;
      if (Byte(b) != kOk) return kCut;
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
Reader::Status ReadEvent(Reader& in, Record& r) {
  uint32_t n = 0;
  Reader::Status s = in.Number(r.delay);
  if (s == Reader::kOk) s = in.Number(r.object);
  if (s != Reader::kOk) return s;
  if (r.kind == EventKind::MouseDown) {
    if ((s = in.Number(n)) != Reader::kOk) return s;
    if (n > mbMiddle) return Reader::kBad;
    r.button = TMouseButton(n);
  }
  if (HasPosition(r.kind)) {
    if ((s = in.Number(n)) != Reader::kOk) return s;
    if (n > kLastShift) return Reader::kBad;
    r.shift = TShiftState(n);
    if ((s = in.Signed(r.x)) != Reader::kOk) return s;
    if ((s = in.Signed(r.y)) != Reader::kOk) return s;
  }
  if (r.kind == EventKind::Key) {
    if ((s = in.Signed(r.value)) != Reader::kOk) return s;
    if ((s = in.Number(r.modifiers)) != Reader::kOk) return s;
    if ((s = in.Number(n)) != Reader::kOk) return s;
    if (n > kMaxKeyText) return Reader::kBad;
    return in.Text(n, r.text);
  }
  if (r.kind == EventKind::DialogClosed) return in.Signed(r.value);
  return Reader::kOk;
}

}  // namespace

void AppendHeader(std::string& bytes, std::string_view programVersion) {
  bytes += kMagic;
  bytes.push_back(char(kRecordingFormat & 0xFF));
  bytes.push_back(char(kRecordingFormat >> 8));
  const std::string_view version = programVersion.substr(0, 255);
  bytes.push_back(char(version.size()));
  bytes += version;
}

void AppendRecord(std::string& bytes, const Record& r) {
  if (r.type == Record::Type::Randomize) {
    bytes.push_back(char(kRandomizeCode));
    PutNumber(bytes, r.random);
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
}

void AppendEnd(std::string& bytes) { bytes.push_back(char(kEndCode)); }

bool ReadRecording(std::span<const uint8_t> bytes, std::string_view programVersion, Recording& recording,
                   std::string& error) {
  recording = Recording{};
  const size_t fixed = kMagic.size() + 3;
  if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    error = "not an Orvel recording";
    return false;
  }
  if (bytes.size() < fixed || bytes.size() < fixed + bytes[fixed - 1]) {
    error = "the recording's header is cut short";
    return false;
  }
  const unsigned format = bytes[kMagic.size()] | bytes[kMagic.size() + 1] << 8;
  if (format != kRecordingFormat) {
    error = "recording format " + std::to_string(format) + ", this program reads format " +
            std::to_string(kRecordingFormat);
    return false;
  }
  const std::string version(reinterpret_cast<const char*>(bytes.data() + fixed), bytes[fixed - 1]);
  if (version != programVersion) {
    error = "recorded by Orvel " + Printable(version) + ", this is Orvel " + std::string(programVersion);
    return false;
  }

  Reader in(bytes.subspan(fixed + version.size()));
  while (!in.AtEnd()) {
    const size_t start = in.Offset();
    uint8_t code = 0;
    in.Byte(code);
    Record r;
    Reader::Status s = Reader::kOk;
    if (code == kEndCode) {
      if (!in.AtEnd()) s = Reader::kBad;
      recording.complete = s == Reader::kOk;
    } else if (code == kRandomizeCode) {
      r.type = Record::Type::Randomize;
      s = in.Number(r.random);
    } else if (code > kEventCode && code <= kEventCode + uint8_t(EventKind::DialogClosed)) {
      r.kind = EventKind(code - kEventCode);
      s = ReadEvent(in, r);
    } else {
      s = Reader::kBad;
    }
    if (s == Reader::kBad) {
      error = "the recording is broken at byte " + std::to_string(fixed + version.size() + start);
      recording = Recording{};
      return false;
    }
    if (s == Reader::kCut) break;  // the run was killed while writing this record
    if (code != kEndCode) recording.records.push_back(std::move(r));
  }
  return true;
}
