// Plays a recording back into the program's windows: the recorded events
// from outside (ticks, mouse, keys, close boxes, the closing of the error
// report) are delivered in their order, at their recorded pace or back to
// back, each inside the modal showing it was recorded in; Randomize takes
// the recorded values. The program's own events (creation, activation,
// closing, modal showings) must come again in the recorded order. Real
// timers do not tick and real input is ignored, except that closing the main
// window ends the replay. Once every record has been played the program
// ends, or, held, its windows stay as they are until the main window is
// closed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/dispatch.h"
#include "platform/forms/host/host.h"
#include "platform/forms/host/timer_peer.h"
#include "platform/replay/recording.h"

class Player final : public EventTap, private InputHold {
 public:
  enum class Pace { Recorded, Fast };
  // What comes once every record has been played: the program ends, or it
  // holds there.
  enum class AtEnd { Stop, Hold };

  // Plays what reader reads (past its header), a record at a time.
  Player(std::unique_ptr<RecordingReader> reader, Pace pace, AtEnd atEnd = AtEnd::Stop);
  ~Player() override;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // From now on: the objects made are the recording's, numbered from 1; the
  // first event comes once events are handled. Needs the application object.
  void Start();
  // Once the program has stopped handling events: says on stderr if the
  // recording was cut short.
  void Finish();
  // Whether the run went otherwise than its recording, or the recording
  // turned out broken (said on stderr).
  bool WentAstray() const { return astray_; }
  // Where a held replay says, once, that it holds at its end (one line,
  // without its line break): stderr unless set.
  void SayHeldBy(std::function<void(const std::string&)> say) { sayHeld_ = std::move(say); }

  bool Admit(const Event& event) override;
  void Mark(const Event& event, const std::function<void()>& close) override;

 private:
  // A record read, and its time after the start.
  struct Ahead {
    Record record;
    uint64_t due;
  };
  // Reads on until two records are ahead or the recording ends.
  void ReadAhead();
  // The next record is met: on to the one after.
  void Advance();
  // Delivers the next event from outside when its time comes.
  void Step();
  void Schedule(uint64_t due);
  // Steps again in a moment: the program's own event the recording has
  // next is still to come.
  void Retry();
  // Whether the live event is the record's.
  bool Matches(const Event& event, const Record& record) const;
  // The program raised an event of its own: it must be the next record.
  void Expect(const Event& event);
  // Whether every record of a recording cut short has been met.
  bool AtCut() const;
  // The next record, for a message: or the recording's end, or its damage.
  std::string WhatIsNext() const;
  // Says where the run went its own way, once, and ends the program.
  void Astray(const std::string& what);
  // Ends playing; the program ends too.
  void Stop();
  // Every record has been played: stops, or holds.
  void End();
  // Randomize's clock while replaying: the next recorded value.
  static uint32_t RecordedClock();
  // Real close requests: the main window's, and the error report's as the
  // replay closes it itself.
  bool CloseAllowed(const WindowPeer* window) override;

  std::unique_ptr<RecordingReader> reader_;
  Pace pace_;
  AtEnd atEnd_;
  std::function<void(const std::string&)> sayHeld_;
  std::deque<Ahead> ahead_;      // the next record to meet first
  RecordingReader::Next ended_ = RecordingReader::Next::Record;  // how the reading ended, once it has
  std::string broken_;           // where the recording is damaged, once met
  uint64_t lastDue_ = 0;         // the time of the last record read
  size_t next_ = 0;              // the next record to meet, counted from 0
  std::optional<size_t> delivering_;  // the record being delivered
  bool closingReport_ = false;   // the error report was told to close
  bool closingNow_ = false;      // and is closing now
  std::vector<std::function<void()>> reportClosers_;
  uint64_t start_ = 0;
  uint64_t waitingSince_ = 0;    // for the program's own event that is due
  uint64_t firstSerial_ = 0;
  bool playing_ = false;
  bool astray_ = false;
  bool held_ = false;            // every record played, the windows held
  uint32_t (*randomizeSource_)() = nullptr;
  bool holding_ = false;            // real input is held back
  std::unique_ptr<TimerPeer> steps_;  // the next step
};
