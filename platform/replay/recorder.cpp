#include "platform/replay/recorder.h"

#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>

#include "platform/forms/object.h"
#include "platform/rtl/random.h"

namespace {

// How often the buffer goes to the file.
constexpr int kFlushInterval = 500;
// A buffer this full goes at once.
constexpr size_t kFlushSize = 1 << 16;

// The recorder that has Randomize's clock.
Recorder* Active = nullptr;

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

std::unique_ptr<Recorder> Recorder::Create(const std::string& path, std::string_view programVersion,
                                           std::string& error, MillisecondClock clock) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  std::string header;
  AppendHeader(header, programVersion);
  if (std::fwrite(header.data(), 1, header.size(), file) != header.size() || std::fflush(file) != 0) {
    error = path + ": " + std::strerror(errno);
    std::fclose(file);
    return nullptr;
  }
  return std::unique_ptr<Recorder>(new Recorder(file, path, clock));
}

Recorder::Recorder(std::FILE* file, std::string path, MillisecondClock clock)
    : file_(file), path_(std::move(path)), clock_(clock) {
  buffer_.reserve(kFlushSize * 2);
}

Recorder::~Recorder() {
  if (started_) {
    SetEventTap(nullptr);
    RandomizeClock = randomizeSource_;
    Active = nullptr;
  }
  AppendEnd(buffer_);
  Flush();
  if (file_) std::fclose(file_);
}

void Recorder::Start() {
  started_ = true;
  firstSerial_ = NextObjectSerial();
  lastEvent_ = clock_();
  SetEventTap(this);
  randomizeSource_ = RandomizeClock;
  RandomizeClock = RecordedClock;
  Active = this;
  flushTimer_ = std::make_unique<QTimer>();
  QObject::connect(flushTimer_.get(), &QTimer::timeout, [this] { Flush(); });
  flushTimer_->start(kFlushInterval);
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
  if (!file_) return;
  AppendRecord(buffer_, record);
  if (buffer_.size() >= kFlushSize) Flush();
}

void Recorder::Flush() {
  if (!file_ || buffer_.empty()) return;
  const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
  buffer_.clear();
  if (written && std::fflush(file_) == 0) return;
  std::cerr << "orvel: " << path_ << ": cannot write the recording: " << std::strerror(errno) << "\n";
  std::fclose(file_);
  file_ = nullptr;
}
