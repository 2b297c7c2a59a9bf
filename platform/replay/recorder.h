// Records a run into a file as it goes: every event the dispatch point hands
// a handler, where each modal showing begins and ends, and every value
// Randomize takes. The file is flushed at least twice a second, so a run
// that is killed loses less than a second; the end record follows once the
// recorder is done.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/dispatch.h"
#include "platform/replay/recording.h"

class QTimer;

// Milliseconds from some fixed moment, steadily on.
using MillisecondClock = uint64_t (*)();
uint64_t SteadyMilliseconds();

// The record of an event; objects are numbered from 1 at firstSerial.
Record RecordOf(const Event& event, uint64_t firstSerial);

class Recorder final : public EventTap {
 public:
  // Creates the file (or empties it) and writes its header; nullptr, and
  // why in error, when it cannot. Events are timed by clock.
  static std::unique_ptr<Recorder> Create(const std::string& path, std::string_view programVersion,
                                          std::string& error, MillisecondClock clock = SteadyMilliseconds);
  // Writes the end record and closes the file.
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // From now on: the objects made are numbered from 1, every event and every
  // Randomize is written. Needs the application object.
  void Start();

  bool Admit(const Event& event) override;
  void Mark(const Event& event, const std::function<void()>& close) override;

 private:
  Recorder(std::FILE* file, std::string path, MillisecondClock clock);
  void Write(const Record& record);
  void WriteEvent(const Event& event);
  // Hands what is buffered to the file; a failure is said once on stderr
  // and ends the recording.
  void Flush();
  // Randomize's clock while recording: the clock it had, written down.
  static uint32_t RecordedClock();

  std::FILE* file_;
  std::string path_;
  MillisecondClock clock_;
  std::string buffer_;
  uint64_t firstSerial_ = 0;
  uint64_t lastEvent_ = 0;  // when the previous event came, by clock_
  uint32_t (*randomizeSource_)() = nullptr;
  std::unique_ptr<QTimer> flushTimer_;
  bool started_ = false;
};
