// Records a run into a file as it goes: every event the dispatch point hands
// a handler, where each modal showing begins and ends, and every value
// Randomize takes. The file is written at least twice a second, so a run
// that is killed loses less than a second; the end record follows once the
// recorder is done. Should the file stop taking bytes (a full disk), the
// recording stops there, the player is told in the window, and the file
// keeps the whole records written before.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/dispatch.h"
#include "platform/forms/host/timer_peer.h"
#include "platform/replay/recording.h"

// What the player is told in the window when the file takes no more; "%s"
// stands for the file and why it took no more.
inline constexpr char kNoLongerRecordedMessage[] = "ﾌｧｲﾙ %s に書き込めないため、ここから先は記録されません";

// Milliseconds from some fixed moment, steadily on.
using MillisecondClock = uint64_t (*)();
uint64_t SteadyMilliseconds();

// The record of an event; objects are numbered from 1 at firstSerial.
Record RecordOf(const Event& event, uint64_t firstSerial);

class Recorder final : public EventTap {
 public:
  // Creates the file, which must not exist yet (no file is ever written
  // over), and writes its header, naming the tile sheet by its digest;
  // nullptr, and why in error (one line), when it cannot. Events are timed
  // by clock.
  static std::unique_ptr<Recorder> Create(const std::string& path, std::string_view programVersion, uint64_t sheet,
                                          std::string& error, MillisecondClock clock = SteadyMilliseconds);
  // Finishes the file, if Finish has not.
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // From now on: the objects made are numbered from 1, every event and every
  // Randomize is written. Needs the application object.
  void Start();
  // Writes the end record and closes the file. Empty when the file holds
  // the whole run; else one line saying where the recording stops.
  std::string Finish();

  bool Admit(const Event& event) override;
  void Mark(const Event& event, const std::function<void()>& close) override;

 private:
  Recorder(int fd, std::string path, MillisecondClock clock, RecordingWriter writer, uint64_t written);
  void Write(const Record& record);
  void WriteEvent(const Event& event);
  // Hands what is buffered to the file; false, the recording stopped, if
  // the file did not take it all.
  bool Flush();
  // Randomize's clock while recording: the clock it had, written down.
  static uint32_t RecordedClock();

  int fd_;
  std::string path_;
  MillisecondClock clock_;
  RecordingWriter writer_;
  std::string buffer_;
  uint64_t written_ = 0;   // the bytes the file holds
  uint64_t kept_ = 0;      // the records the file holds
  uint64_t buffered_ = 0;  // the records in buffer_
  std::string failure_;    // why the file took no more; empty while it does
  uint64_t firstSerial_ = 0;
  uint64_t lastEvent_ = 0;  // when the previous event came, by clock_
  uint32_t (*randomizeSource_)() = nullptr;
  std::unique_ptr<TimerPeer> flushTimer_;
  std::unique_ptr<TimerPeer> reportTimer_;  // says, between events, that the recording failed
  bool started_ = false;
  bool finished_ = false;
};
