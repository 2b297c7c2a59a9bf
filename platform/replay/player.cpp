#include "platform/replay/player.h"

#include <iostream>

#include "platform/forms/application.h"
#include "platform/forms/deliver.h"
#include "platform/forms/object.h"
#include "platform/replay/recorder.h"
#include "platform/rtl/random.h"

namespace {

// How long the program may take to raise an event of its own that the
// recording has next, while nothing else happens.
constexpr uint64_t kPatience = 5000;

Player* Playing = nullptr;

const char* KindName(EventKind kind) {
  switch (kind) {
    case EventKind::Create: return "a form's creation";
    case EventKind::Activate: return "a form's activation";
    case EventKind::Close: return "a form's closing";
    case EventKind::Timer: return "a tick";
    case EventKind::MouseMove: return "a mouse move";
    case EventKind::MouseDown: return "a mouse press";
    case EventKind::Click: return "a click";
    case EventKind::CloseRequest: return "a close box";
    case EventKind::Key: return "a key";
    case EventKind::DialogOpened: return "a dialog opening";
    case EventKind::DialogClosed: return "a dialog closing";
  }
  return "an event";
}

std::string Describe(const Record& r) {
  if (r.type == Record::Type::Randomize) return "Randomize";
  return std::string(KindName(r.kind)) + " of object " + std::to_string(r.object);
}

// Whether the record is one the player delivers rather than one the
// program raises itself: an event from outside, or the error report's
// closing (by its OK button, which is not the program's).
bool FromOutside(const Record& r) {
  return r.type == Record::Type::Event &&
         (FromOutside(r.kind) || (r.kind == EventKind::DialogClosed && r.object == 0));
}

}  // namespace

Player::Player(std::unique_ptr<RecordingReader> reader, Pace pace, AtEnd atEnd)
    : reader_(std::move(reader)), pace_(pace), atEnd_(atEnd) {
  ReadAhead();
}

void Player::ReadAhead() {
  while (ahead_.size() < 2 && ended_ == RecordingReader::Next::Record) {
    Record r;
    ended_ = reader_->Read(r, broken_);
    if (ended_ != RecordingReader::Next::Record) break;
    lastDue_ += r.delay;
    ahead_.push_back(Ahead{std::move(r), lastDue_});
  }
}

void Player::Advance() {
  ahead_.pop_front();
  ++next_;
  ReadAhead();
}

std::string Player::WhatIsNext() const {
  if (!ahead_.empty()) return Describe(ahead_.front().record);
  return ended_ == RecordingReader::Next::Broken ? "a damaged record (" + broken_ + ")" : "its end";
}

Player::~Player() {
  if (holding_ && HasHost()) TheHost().HoldInput(nullptr);
  if (Playing != this) return;
  SetEventTap(nullptr);
  RandomizeClock = randomizeSource_;
  Playing = nullptr;
}

void Player::Start() {
  playing_ = true;
  Playing = this;
  firstSerial_ = NextObjectSerial();
  start_ = SteadyMilliseconds();
  SetEventTap(this);
  randomizeSource_ = RandomizeClock;
  RandomizeClock = RecordedClock;
  TheHost().HoldInput(this);
  holding_ = true;
  steps_ = TheHost().MakeTimer([this] { Step(); }, true);
  Schedule(0);
}

void Player::Finish() {
  if (!astray_ && AtCut()) {
    std::cerr << "orvel: the recording ends without its end record (the run was cut short): replayed its "
              << next_ << " whole records\n";
  }
}

void Player::Schedule(uint64_t due) {
  const uint64_t now = SteadyMilliseconds();
  const uint64_t at = start_ + due;
  const int wait = pace_ == Pace::Fast || at <= now ? 0 : int(std::min<uint64_t>(at - now, INT32_MAX));
  steps_->Start(wait);
}

void Player::Retry() {
  // A real wait, not a posted call: the loop of a modal showing that was
  // told to end gets to see it between two tries.
  steps_->Start(1);
}

bool Player::CloseAllowed(const WindowPeer* window) {
  const TForm* main = Application ? Application->MainForm() : nullptr;
  return closingNow_ || (main && window == &main->Peer());
}

void Player::Stop() {
  playing_ = false;
  if (Application) Application->Terminate();
}

void Player::End() {
  if (atEnd_ == AtEnd::Stop) {
    Stop();
    return;
  }
  if (held_) return;
  // Playing goes on without records: real ticks and input stay held back.
  held_ = true;
  const std::string line = "orvel: the replay holds at its end (" + std::to_string(next_) +
                           " records); close the game window to end";
  if (sayHeld_) {
    sayHeld_(line);
  } else {
    std::cerr << line << "\n";
  }
}

void Player::Step() {
  if (!playing_ || held_) return;
  if (ahead_.empty()) {
    if (ended_ == RecordingReader::Next::Broken) {
      Astray("the recording has " + WhatIsNext());
    } else {
      End();
    }
    return;
  }
  const size_t index = next_;
  const Record r = ahead_.front().record;
  const uint64_t due = ahead_.front().due;
  if (!FromOutside(r)) {
    // The program raises it itself, as a modal showing it was told to end
    // comes to its end; it has a while.
    const uint64_t now = SteadyMilliseconds();
    if (waitingSince_ == 0) waitingSince_ = now;
    if (now - waitingSince_ > kPatience) {
      Astray("the program did not come to " + Describe(r));
      return;
    }
    Retry();
    return;
  }
  waitingSince_ = 0;
  if (pace_ == Pace::Recorded && SteadyMilliseconds() < start_ + due) {
    Schedule(due);
    return;
  }
  if (r.kind == EventKind::DialogClosed) {
    // The error report: its OK button, once; Mark sees it close.
    if (reportClosers_.empty()) {
      Astray("no error report is up to close");
      return;
    }
    if (!closingReport_) {
      closingReport_ = true;
      closingNow_ = true;
      reportClosers_.back()();
      closingNow_ = false;
    }
    Retry();
    return;
  }
  // The next step first: it comes inside any modal showing this event opens.
  Schedule(ahead_.size() > 1 ? ahead_[1].due : due);
  Event event{.kind = r.kind,
              .sender = r.object == 0 ? nullptr : FindObject(firstSerial_ + r.object - 1),
              .button = r.button,
              .shift = r.shift,
              .x = r.x,
              .y = r.y,
              .value = r.value,
              .modifiers = r.modifiers,
              .text = r.text};
  delivering_ = index;
  if (!event.sender || !DeliverEvent(event) || delivering_ == index) {
    delivering_.reset();
    Astray(Describe(r) + " could not be delivered");
  }
}

bool Player::Matches(const Event& event, const Record& record) const {
  if (record.type != Record::Type::Event) return false;
  Record live = RecordOf(event, firstSerial_);
  live.delay = record.delay;
  return live == record;
}

bool Player::Admit(const Event& event) {
  if (!playing_) return true;
  if (delivering_ && *delivering_ == next_ && Matches(event, ahead_.front().record)) {
    delivering_.reset();
    Advance();
    return true;
  }
  if (FromOutside(event.kind)) {
    // Real input and real ticks are held back; the main window's close box
    // ends the replay.
    const bool mainClosed = event.kind == EventKind::CloseRequest && Application &&
                            event.sender == Application->MainForm();
    if (mainClosed) playing_ = false;
    return mainClosed;
  }
  Expect(event);
  return true;
}

void Player::Mark(const Event& event, const std::function<void()>& close) {
  const bool report = event.sender == nullptr;
  if (report && event.kind == EventKind::DialogOpened) reportClosers_.push_back(close);
  if (report && event.kind == EventKind::DialogClosed && !reportClosers_.empty()) {
    reportClosers_.pop_back();
    closingReport_ = false;
  }
  if (playing_) Expect(event);
}

bool Player::AtCut() const { return ahead_.empty() && ended_ == RecordingReader::Next::Cut; }

void Player::Expect(const Event& event) {
  // Held, the program has no records left to follow.
  if (held_) return;
  if (AtCut()) {
    End();
    return;
  }
  if (!ahead_.empty() && Matches(event, ahead_.front().record)) {
    Advance();
    waitingSince_ = 0;
    return;
  }
  Record live = RecordOf(event, firstSerial_);
  Astray("the program came to " + Describe(live) + " where the recording has " + WhatIsNext());
}

uint32_t Player::RecordedClock() {
  Player& p = *Playing;
  if (p.playing_ && p.AtCut()) p.End();
  if (p.playing_ && !p.held_) {
    if (!p.ahead_.empty() && p.ahead_.front().record.type == Record::Type::Randomize) {
      const uint32_t value = p.ahead_.front().record.random;
      p.Advance();
      return value;
    }
    p.Astray("the program came to Randomize where the recording has " + p.WhatIsNext());
  }
  return p.randomizeSource_();
}

void Player::Astray(const std::string& what) {
  if (astray_) return;
  astray_ = true;
  std::cerr << "orvel: the replay went its own way at record " << next_ + 1 << ": " << what << "\n";
  Stop();
}
