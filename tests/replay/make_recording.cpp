// Makes recordings of scripted runs, the committed ones and those the tests
// make as they run: the real windows, offscreen, driven by an
// autopilot through the forms layer's delivery of events while the recorder
// writes the run, as a player's run is written. Time is the autopilot's:
// every game tick is 20 ms, a title tick comes every fifth, and Randomize
// reads that clock from noon on, so the same program makes the same file.
//   make_recording game-over FILE: START, no steering; each lost ship is
//     brought back with the right button until the game is over; then the
//     help dialog and the version dialog, opened and closed.
//   make_recording victory FILE: START, the four stages and the assault on
//     the mothership, a while of the winner's flight.
// Both end by the game window's close box.
//   make_recording title FILE: the title screen until its emblem has
//     arrived and ten of its ticks more, on to one that draws its beam red.
//   make_recording demonstration FILE: GAME, then the demonstration until a
//     tick leaves three enemies and most of the mothership in the field,
//     and its fan beams drawn over the frame.
// These two end where they stop, the windows as they are: the recording is
// finished there, then the program ends, so that a replay held at its end
// shows them so. Each prints the run's summary line.
// FILE is made anew (a file of that name goes first). Regenerate the files
// under tests/replay/ with the program built:
//   build/tests/replay/make_recording game-over tests/replay/game_over.rec
//   build/tests/replay/make_recording victory tests/replay/victory.rec
// and put each printed line into the .summary file beside it.
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "app/run_summary.h"
#include "app/window_set.h"
#include "game/Rei_10.h"
#include "platform/forms/application.h"
#include "platform/forms/beep.h"
#include "platform/forms/deliver.h"
#include "platform/replay/recorder.h"
#include "platform/replay/recording_file.h"
#include "platform/rtl/random.h"
#include "tests/game/autopilot.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

using namespace Rei_10;

namespace {

constexpr uint32_t kNoon = 12 * 3600 * 1000;
uint64_t Now = 0;  // the autopilot's milliseconds
uint64_t Ticks = 0;

uint64_t AutopilotClock() { return Now; }
uint32_t AutopilotTimeOfDay() { return uint32_t((kNoon + Now) % 86400000); }

// The recorder, with the real timers held back: the autopilot's ticks are
// the only ones.
class AutopilotTap final : public EventTap {
 public:
  explicit AutopilotTap(Recorder& recorder) : recorder_(recorder) {}
  bool Admit(const Event& event) override {
    if (event.kind == EventKind::Timer) {
      if (!tickDue) return false;
      tickDue = false;
    }
    return recorder_.Admit(event);
  }
  void Mark(const Event& event, const std::function<void()>& close) override { recorder_.Mark(event, close); }
  bool tickDue = false;

 private:
  Recorder& recorder_;
};

AutopilotTap* Tap = nullptr;
Recorder* TheRecorder = nullptr;

void Tick(TTimer& timer) {
  Tap->tickDue = true;
  DeliverEvent(Event{EventKind::Timer, &timer});
  Tap->tickDue = false;
}

// One game tick, 20 ms on, and a title tick every fifth.
void Tick() {
  Now += 20;
  if (++Ticks % 5 == 0) Tick(*Unit1::TitleDlg->Timer1);
  Tick(*Rei50_10->Timer1);
}

void TicksFor(int n) {
  for (int i = 0; i < n; ++i) Tick();
}

void Move(int32_t x, int32_t y) { DeliverEvent(Event{EventKind::MouseMove, Rei50_10, mbLeft, 0, x, y}); }
void Press(TObject* on, TMouseButton button, int32_t x, int32_t y) {
  DeliverEvent(Event{EventKind::MouseDown, on, button, 0, x, y});
}
void Click(TObject* on) { DeliverEvent(Event{EventKind::Click, on}); }

// Runs inside the next modal showing, once it is up.
void InsideNextDialog(const std::function<void()>& act) { QTimer::singleShot(1, act); }

// The help dialog by a left press on "?", the version dialog by a right
// one, each a while open.
void BothDialogs() {
  InsideNextDialog([] {
    TicksFor(40);
    Click(Unit2::HelpDlg->Label1);  // OK
  });
  Press(Rei50_10->Label1, mbLeft, 10, 10);
  TicksFor(10);
  InsideNextDialog([] {
    TicksFor(25);
    Click(Unit3::AboutBox->OKButton);
  });
  Press(Rei50_10->Label1, mbRight, 10, 10);
}

bool GameOver() {
  Click(Rei50_10->Label2);  // START
  for (int i = 0; i < 20000 && GameRunning; ++i) {
    if (Slots[PlayerSlot].Active == 0 && i % 50 == 0) Press(Rei50_10, mbRight, 240, 300);
    Tick();
  }
  if (GameRunning) return false;
  TicksFor(50);
  BothDialogs();
  TicksFor(50);
  return true;
}

bool Victory() {
  Click(Rei50_10->Label2);  // START
  const autopilot::Steer steer = Move;
  for (int i = 0; i < 6000 && !VictoryFlight; ++i) {
    if (!GameRunning) return false;
    if (Slots[PlayerSlot].Active == 0) Press(Rei50_10, mbRight, 0, 0);
    const int e = autopilot::Target();
    if (e >= 0) {
      if (!autopilot::SteerTo(steer, Slots[EnemySlot(e)].X, autopilot::kFiringY)) return false;
      Click(Rei50_10);
    }
    if (Stage == 3 && StageHits == 20) {
      // The assault: every right press hits now.
      while (!VictoryFlight) {
        if (!autopilot::SteerTo(steer, Slots[PlayerSlot].X, autopilot::kFiringY)) return false;
        Press(Rei50_10, mbRight, 0, 0);
      }
      break;
    }
    if (autopilot::SteerToSafety(*Rei50_10, steer) == autopilot::Parking::Stuck) return false;
    Tick();
  }
  if (!VictoryFlight) return false;
  TicksFor(150);
  return true;
}

// The title screen until its emblem has arrived, ten of its ticks more,
// and on to one whose beam is red.
bool TitleWithRedBeam() {
  const Unit1::TTitleDlg& title = *Unit1::TitleDlg;
  int arrived = 0;  // title ticks since the emblem came to its place
  for (int i = 0; i < 2000; ++i) {
    Tick();
    if (Ticks % 5 != 0 || title.Panel2->Top() != 80) continue;
    if (++arrived > 10 && title.Canvas.Pixel(240, 40) == clRed) return true;
  }
  return false;
}

// The pixels of the playfield that the last tick drew on the window over the
// frame it copied there: the enemy laser and the fan beams.
int DrawnOverTheFrame() {
  const PixelBuffer& window = Rei50_10->Canvas.Target();
  const PixelBuffer& frame = FrameBitmap->Pixels();
  int drawn = 0;
  for (int y = 0; y < 432; ++y) {
    for (int x = 0; x < 480; ++x) drawn += window.Row(y)[x] != frame.Row(y + 16)[x + 16];
  }
  return drawn;
}

// Five seconds of the demonstration, then on to a tick that leaves three
// enemies wholly in the field, the mothership's lower two thirds in view and
// beams over at least 8000 pixels (a beam to the window's edge covers some
// thousands): more than one beam, or a long one.
bool DemonstrationWithBeams() {
  TicksFor(250);
  for (int i = 0; i < 5000; ++i) {
    Tick();
    int inField = 0;
    for (int e = 0; e < 5; ++e) {
      const TSlot& enemy = Slots[EnemySlot(e)];
      inField += enemy.Active == 1 && enemy.X >= 0 && enemy.X <= 448 && enemy.Y >= 0 && enemy.Y <= 400;
    }
    if (inField >= 3 && Slots[MotherSlot].Y >= -64 && DrawnOverTheFrame() >= 8000) return true;
  }
  return false;
}

// The run ends here, with the windows as they are: the recording first, so
// that it ends on the last event played.
void EndHere() {
  TheRecorder->Finish();
  Application->Terminate();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "game-over" && mode != "victory" && mode != "title" && mode != "demonstration") {
    std::fprintf(stderr, "usage: %s game-over|victory|title|demonstration FILE\n", argv[0]);
    return 2;
  }
  const std::string path = std::filesystem::absolute(argv[2]).string();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::filesystem::current_path(ORVEL_ASSETS_DIR);  // the tile sheet
  RandomizeClock = AutopilotTimeOfDay;
  std::string error;
  std::filesystem::remove(path);
  auto recorder = Recorder::Create(path, ORVEL_VERSION, FileDigest(TileSheetFileName()), error, AutopilotClock);
  if (!recorder) {
    std::cerr << error << "\n";
    return 2;
  }
  TApplication application(argc, argv);
  SetMessageBeepSilent(true);
  recorder->Start();
  TheRecorder = recorder.get();
  AutopilotTap tap(*recorder);
  Tap = &tap;
  SetEventTap(&tap);
  if (!CreateWindowSet()) return 1;
  CountGameTicks();

  bool played = false;
  // In the game window's loop once the title screen is gone: the
  // demonstration, or the game and the close box.
  std::function<void()> play = [&] {
    if (Unit1::TitleDlg->Visible()) {
      QTimer::singleShot(1, play);
      return;
    }
    if (mode == "demonstration") {
      played = DemonstrationWithBeams();
      EndHere();
      return;
    }
    played = mode == "victory" ? Victory() : GameOver();
    DeliverEvent(Event{EventKind::CloseRequest, Rei50_10});
  };
  if (mode == "title") {
    InsideNextDialog([&] {
      played = TitleWithRedBeam();
      EndHere();
    });
  } else {
    // Inside the title screen: a few seconds of its animation, then GAME.
    InsideNextDialog([] {
      TicksFor(150);
      Click(Unit1::TitleDlg->Label6);
    });
    QTimer::singleShot(2, play);
  }
  Application->Run();
  std::cout << RunSummary() << std::endl;
  if (!played) std::cerr << "the autopilot did not get to the end of its " << mode << "\n";
  return played ? 0 : 1;
}
