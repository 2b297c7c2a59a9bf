#include "platform/replay/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include "platform/forms/host/host.h"
#include "platform/forms/object.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/random.h"

namespace {

// How often the buffer goes to the file.
constexpr int kFlushInterval = 500;
// A buffer this full goes at once.
constexpr size_t kFlushSize = 1 << 16;

// What the player is told in the window when the file takes no more.
std::string NoLongerRecorded(const std::string& failure) {
  std::string message = kNoLongerRecordedMessage;
  return message.replace(message.find("%s"), 2, failure);
}

// The line a run whose recording stopped ends with.
std::string StoppedAt(const std::string& path, uint64_t records) {
  return path + " holds the run up to its record " + std::to_string(records) +
         " only: the rest of the run could not be written";
}

// The recorder that has Randomize's clock.
Recorder* Active = nullptr;

// Writes all of bytes; false, with errno set, if the file takes less.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

}  // namespace

uint64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

Record RecordOf(const Event& event, uint64_t firstSerial) {
  Record r;
  r.kind = event.kind;
  if (event.sender && event.sender->Serial() >= firstSerial) {
    r.object = uint32_t(event.sender->Serial() - firstSerial + 1);
  }
  r.button = event.button;
  r.shift = event.shift;
  r.x = event.x;
  r.y = event.y;
  r.value = event.value;
  r.modifiers = event.modifiers;
  r.text = std::string(event.text.substr(0, kMaxKeyText));
  return r;
}

std::unique_ptr<Recorder> Recorder::Create(const std::string& path, std::string_view programVersion, uint64_t sheet,
                                           std::string& error, MillisecondClock clock) {
  // A file too large for the process's limit fails to write, as a full disk
  // does, rather than ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = path + ": " + (errno == EEXIST ? "a file of that name is there already, and a recording never replaces one"
                                           : std::strerror(errno));
    return nullptr;
  }
  RecordingWriter writer;
  std::string header;
  writer.AppendHeader(header, programVersion, sheet);
  if (!WriteAll(fd, header)) {
    error = path + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(path.c_str());  // the empty file was ours
    return nullptr;
  }
  return std::unique_ptr<Recorder>(new Recorder(fd, path, clock, writer, header.size()));
}

Recorder::Recorder(int fd, std::string path, MillisecondClock clock, RecordingWriter writer, uint64_t written)
    : fd_(fd), path_(std::move(path)), clock_(clock), writer_(writer), written_(written) {
  buffer_.reserve(kFlushSize * 2);
}

Recorder::~Recorder() { Finish(); }

void Recorder::Start() {
  started_ = true;
  firstSerial_ = NextObjectSerial();
  lastEvent_ = clock_();
  SetEventTap(this);
  randomizeSource_ = RandomizeClock;
  RandomizeClock = RecordedClock;
  Active = this;
  flushTimer_ = TheHost().MakeTimer(
      [this] {
        if (Flush()) return;
        // Told once, between events: the box, shown from inside a handler,
        // would let other handlers run in the middle of it.
        flushTimer_->Stop();
        reportTimer_->Start(0);
      },
      false);
  reportTimer_ = TheHost().MakeTimer([this] { ReportException(Exception(NoLongerRecorded(failure_))); }, true);
  flushTimer_->Start(kFlushInterval);
}

std::string Recorder::Finish() {
  if (!finished_) {
    finished_ = true;
    if (started_) {
      SetEventTap(nullptr);
      RandomizeClock = randomizeSource_;
      Active = nullptr;
    }
    if (fd_ >= 0) {
      writer_.AppendEnd(buffer_);
      if (Flush()) ::close(fd_);
      fd_ = -1;
    }
  }
  return failure_.empty() ? std::string() : StoppedAt(path_, kept_);
}

uint32_t Recorder::RecordedClock() {
  const uint32_t value = Active->randomizeSource_();
  Record r;
  r.type = Record::Type::Randomize;
  r.random = value;
  Active->Write(r);
  return value;
}

bool Recorder::Admit(const Event& event) {
  WriteEvent(event);
  return true;
}

void Recorder::Mark(const Event& event, const std::function<void()>&) { WriteEvent(event); }

void Recorder::WriteEvent(const Event& event) {
  Record r = RecordOf(event, firstSerial_);
  const uint64_t now = clock_();
  r.delay = uint32_t(std::min<uint64_t>(now - lastEvent_, UINT32_MAX));
  lastEvent_ = now;
  Write(r);
}

void Recorder::Write(const Record& record) {
  if (fd_ < 0) return;
  writer_.AppendRecord(buffer_, record);
  ++buffered_;
  // A failure here is told at the next flush time.
  if (buffer_.size() >= kFlushSize) Flush();
}

bool Recorder::Flush() {
  if (fd_ < 0) return failure_.empty();
  if (WriteAll(fd_, buffer_)) {
    written_ += buffer_.size();
    kept_ += buffered_;
    buffered_ = 0;
    buffer_.clear();
    return true;
  }
  // The file keeps the records of the flushes before, and only those, so
  // that where it stops is known.
  failure_ = path_ + " (" + std::strerror(errno);
  if (::ftruncate(fd_, off_t(written_)) != 0) failure_ += ", nor cut back to its last whole record";
  failure_ += ")";
  ::close(fd_);
  fd_ = -1;
  buffer_.clear();
  buffered_ = 0;
  return false;
}
