// A run recorded through the forms layer and played back into a fresh set
// of the same windows: the handlers see the same events in the same order,
// inside the same modal showings, and Randomize the same values; keys with
// any modifiers. Real input and real ticks do not reach a replay, nor, held
// at its end, a replay that has played every record; a change
// in play is caught, even under an error report; a recording cut short
// plays up to its last whole record, and one damaged up to the damage. A
// file that stops taking bytes ends the recording where it says.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>

#include "platform/forms/button.h"
#include "platform/forms/memo.h"
#include "platform/forms/qt/widgets.h"
#include "platform/forms/timer.h"
#include "platform/replay/player.h"
#include "platform/replay/recorder.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/random.h"
#include "tests/forms/forms_test.h"

namespace {

std::string Position(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// A reader of the recording's bytes, as the file would give them.
std::unique_ptr<RecordingReader> ReaderOf(const std::string& bytes) {
  auto reader = std::make_unique<RecordingReader>([bytes, at = size_t(0)](std::span<uint8_t> into) mutable {
    const size_t n = std::min(into.size(), bytes.size() - at);
    std::copy_n(bytes.begin() + long(at), n, into.begin());
    at += n;
    return long(n);
  });
  std::string error;
  EXPECT_TRUE(reader->ReadHeader("1.1", error)) << error;
  return reader;
}

// The bytes of a recording; of its first `records` records only, as a
// file cut short, when given.
std::string BytesOf(const Recording& recording, std::optional<size_t> records = std::nullopt) {
  RecordingWriter writer;
  std::string bytes;
  writer.AppendHeader(bytes, "1.1", recording.sheet);
  const size_t count = records.value_or(recording.records.size());
  for (size_t i = 0; i < count; ++i) writer.AppendRecord(bytes, recording.records[i]);
  if (recording.complete && !records) writer.AppendEnd(bytes);
  return bytes;
}

// The keys typed into the text box: a word, through the window system.
void TypeAWord(QWidget* box) { QTest::keyClicks(box, "Hi!"); }

// Shift, Control, Alt and Meta, alone and with other keys, as the window
// system sends them: each modifier's own press comes first, with no
// modifier held yet.
void TypeWithModifiers(QWidget* box) {
  QTest::keyClicks(box, "ab");
  QTest::keyClick(box, 'C', Qt::ShiftModifier);          // "abC"
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // all of it selected
  QTest::keyClick(box, 'D', Qt::ShiftModifier);          // "D" in its place
  QTest::keyClick(box, Qt::Key_Shift);
  QTest::keyClick(box, Qt::Key_Control);
  QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Alt, Qt::MetaModifier);
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClicks(box, "e");  // "De"
}

// A small program: a window at zoom 2 whose label opens a dialog, a timer
// whose ticks reseed the generator, and the dialog with a text box, a
// button that fails and an OK button. Every handler writes what it saw.
struct Program {
  explicit Program(bool changed = false) {
    game.SetZoom(2);
    game.SetClientWidth(100);
    game.SetClientHeight(60);
    game.OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
      log.push_back("move " + Position(x, y) + " " + std::to_string(shift));
    };
    game.OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
      log.push_back("down " + std::to_string(button) + " " + Position(x, y));
    };
    game.OnClick = [this](TObject*) { log.push_back("click"); };
    game.OnClose = [this](TObject*, TCloseAction&) { log.push_back("close"); };
    open = new TLabel(game);
    open->SetBounds(5, 40, 40, 16);
    open->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      log.push_back("open at " + Position(x, y));
      log.push_back("dialog gave " + std::to_string(dialog.ShowModal()));
    };
    timer.SetInterval(7);
    timer.OnTimer = [this, changed](TObject*) {
      Randomize();
      if (changed) Randomize();
      log.push_back("tick " + std::to_string(Random(1000000)));
    };

    dialog.SetClientWidth(100);
    dialog.SetClientHeight(60);
    memo = new TMemo(dialog);
    memo->SetBounds(5, 5, 90, 30);
    fail = new TButton(dialog);
    fail->SetBounds(5, 40, 40, 16);
    fail->OnClick = [this](TObject*) {
      log.push_back("fail");
      throw Exception("broken");
    };
    ok = new TButton(dialog);
    ok->SetBounds(55, 40, 40, 16);
    ok->SetModalResult(mrOk);
  }

  TForm game;
  TLabel* open;
  TTimer timer;
  TForm dialog;
  TMemo* memo;
  TButton* fail;
  TButton* ok;
  std::vector<std::string> log;
};

// The error report up now, closed by its OK button.
void PressTheReportsOk() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

class ReplayTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    path_ = std::filesystem::temp_directory_path() / ("orvel_replay_test_" + std::to_string(::getpid()) + ".rec");
  }
  void TearDown() override {
    std::filesystem::remove(path_);
    FormsTest::TearDown();
  }

  // Runs the program under a recorder, driven as a player would: moves,
  // clicks and presses on the window, the dialog opened from the label, a
  // word typed into its text box, its failing button (the report closed by
  // its OK), its OK button; then the window's close box.
  std::vector<std::string> Record(std::string& memoText, void (*type)(QWidget*) = TypeAWord) {
    std::filesystem::remove(path_);
    std::string error;
    auto recorder = Recorder::Create(path_.string(), "1.1", 0, error);
    EXPECT_TRUE(recorder) << error;
    recorder->Start();
    Program p;
    // The error report is the layer's own box here.
    Application->OnException = [](const std::exception& e) { Application->ShowException(e); };
    ShowAndExpose(p.game);
    Move(p.game, QPoint(21, 13));
    Move(p.game, QPoint(41, 33));
    Click(p.game, Qt::LeftButton, QPoint(60, 40));
    Click(p.game, Qt::RightButton, QPoint(150, 2));
    QTest::qWait(40);
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(p.dialog)));
      type(FaceOf(*p.memo));
      QTest::qWait(30);
      QTimer::singleShot(20, PressTheReportsOk);
      QTest::mouseClick(FaceOf(*p.fail), Qt::LeftButton);
      QTest::qWait(30);
      QTest::mouseClick(FaceOf(*p.ok), Qt::LeftButton);
    });
    Click(p.game, Qt::LeftButton, QPoint(30, 90));  // on the label
    QTest::qWait(30);
    WidgetOf(p.game)->close();
    memoText = p.memo->Text();
    return p.log;
  }

  Recording ReadBack() const {
    std::ifstream in(path_, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Recording recording;
    std::string error;
    EXPECT_TRUE(ReadRecording(bytes, "1.1", recording, error)) << error;
    return recording;
  }

  // Plays the recording into a fresh program, made as the player starts,
  // until the player is done; duringReplay runs while it plays.
  struct Replayed {
    std::unique_ptr<Player> player;
    std::unique_ptr<Program> program;
  };
  Replayed Replay(const Recording& recording, Player::Pace pace, bool changed = false,
                  const std::function<void(Program&)>& duringReplay = {}) {
    return Replay(ReaderOf(BytesOf(recording)), pace, changed, duringReplay);
  }
  Replayed Replay(std::unique_ptr<RecordingReader> reader, Player::Pace pace, bool changed = false,
                  const std::function<void(Program&)>& duringReplay = {}) {
    Replayed r;
    r.player = std::make_unique<Player>(std::move(reader), pace);
    r.player->Start();
    r.program = std::make_unique<Program>(changed);
    ShowAndExpose(r.program->game);
    if (duringReplay) duringReplay(*r.program);
    EXPECT_TRUE(QTest::qWaitFor([] { return Application->Terminated(); }, 8000));
    r.player->Finish();
    Application->Run();  // used up: handlers run again
    return r;
  }

  std::filesystem::path path_;
};

TEST_F(ReplayTest, TheReplayGivesTheHandlersTheRecordedRunAgain) {
  std::string typed;
  const std::vector<std::string> recorded = Record(typed);
  ASSERT_EQ(typed, "Hi!");
  // The positions the handlers had, in the window's own pixels (zoom 2).
  for (const char* seen : {"move 10,6 0", "move 20,16 0", "down 0 30,20", "click", "down 1 75,1",
                           "open at 10,5", "fail", "dialog gave 1", "close"}) {
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), seen), recorded.end()) << seen;
  }

  const Recording recording = ReadBack();
  EXPECT_TRUE(recording.complete);
  const Replayed r = Replay(recording, Player::Pace::Fast);
  EXPECT_FALSE(r.player->WentAstray());
  EXPECT_EQ(r.program->log, recorded);
  EXPECT_EQ(r.program->memo->Text(), "Hi!");
  EXPECT_TRUE(reports.empty());
}

TEST_F(ReplayTest, RealInputAndRealTicksDoNotReachAReplayAtTheRecordedPace) {
  std::string typed;
  const std::vector<std::string> recorded = Record(typed);
  const Recording recording = ReadBack();
  uint64_t span = 0;
  for (const ::Record& r : recording.records) span += r.delay;

  QElapsedTimer clock;
  clock.start();
  const Replayed r = Replay(recording, Player::Pace::Recorded, false, [](Program& p) {
    Click(p.game, Qt::LeftButton, QPoint(10, 10));
    Move(p.game, QPoint(90, 70));
    Click(p.game, Qt::LeftButton, QPoint(30, 90));
    QTest::keyClicks(FaceOf(*p.memo), "no");
    WidgetOf(p.game)->close();  // not the main window: held back
  });
  EXPECT_GE(uint64_t(clock.elapsed()), span);
  EXPECT_FALSE(r.player->WentAstray());
  EXPECT_EQ(r.program->log, recorded);
  EXPECT_EQ(r.program->memo->Text(), "Hi!");
}

TEST_F(ReplayTest, AHeldReplayKeepsTheWindowsAtItsEndAndAnotherEndsThere) {
  std::string typed;
  const std::vector<std::string> recorded = Record(typed);
  // The run up to the close box, ended there as a recorder that is finished
  // ends it: the program goes on after the last record.
  Recording whole = ReadBack();
  const auto closing = std::find_if(whole.records.begin(), whole.records.end(), [](const ::Record& r) {
    return r.type == ::Record::Type::Event && r.kind == EventKind::CloseRequest;
  });
  ASSERT_NE(closing, whole.records.end());
  Recording ended = whole;
  ended.records.resize(size_t(closing - whole.records.begin()));
  ASSERT_TRUE(ended.complete);
  const std::vector<std::string> beforeClose(recorded.begin(), std::find(recorded.begin(), recorded.end(), "close"));

  for (const Player::AtEnd atEnd : {Player::AtEnd::Stop, Player::AtEnd::Hold}) {
    const bool hold = atEnd == Player::AtEnd::Hold;
    SCOPED_TRACE(hold ? "held" : "not held");
    Player player(ReaderOf(BytesOf(ended)), Player::Pace::Fast, atEnd);
    std::vector<std::string> said;
    player.SayHeldBy([&said](const std::string& line) { said.push_back(line); });
    player.Start();
    Program program;
    ShowAndExpose(program.game);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Application->Terminated() || !said.empty(); }, 8000));
    const std::vector<std::string> atTheEnd = program.log;
    EXPECT_EQ(atTheEnd, beforeClose);
    if (hold) {
      // The program runs on; its timer's real ticks (every 7 ms), moves and
      // clicks reach no handler.
      Move(program.game, QPoint(90, 70));
      Click(program.game, Qt::LeftButton, QPoint(10, 10));
      QTest::qWait(300);
      EXPECT_FALSE(Application->Terminated());
      EXPECT_EQ(program.log, atTheEnd);
      EXPECT_EQ(said, std::vector<std::string>{"orvel: the replay holds at its end (" +
                                               std::to_string(ended.records.size()) +
                                               " records); close the game window to end"});
      Application->Terminate();  // as closing the main window does
    } else {
      EXPECT_TRUE(Application->Terminated());
      EXPECT_TRUE(said.empty());
    }
    player.Finish();
    Application->Run();  // used up: handlers run again
    EXPECT_FALSE(player.WentAstray());
  }
}

TEST_F(ReplayTest, AProgramThatPlaysOtherwiseIsCaught) {
  std::string typed;
  Record(typed);
  // Its ticks reseed twice.
  EXPECT_TRUE(Replay(ReadBack(), Player::Pace::Fast, true).player->WentAstray());
}

TEST_F(ReplayTest, ARecordingCutShortPlaysUpToItsLastWholeRecord) {
  std::string typed;
  const std::vector<std::string> recorded = Record(typed);
  // Cut just before the press on the label, as a killed run leaves it.
  Recording whole = ReadBack();
  const auto press = std::find_if(whole.records.begin(), whole.records.end(), [](const ::Record& r) {
    // The label is the fourth object the program makes.
    return r.type == ::Record::Type::Event && r.kind == EventKind::MouseDown && r.object == 4;
  });
  ASSERT_NE(press, whole.records.end());
  std::string bytes = BytesOf(whole, size_t(press - whole.records.begin()) + 1);
  bytes.resize(bytes.size() - 2);  // the press's last bytes never made it
  std::ofstream(path_, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  const Recording cut = ReadBack();
  EXPECT_FALSE(cut.complete);
  EXPECT_EQ(cut.records.size(), size_t(press - whole.records.begin()));

  const Replayed r = Replay(cut, Player::Pace::Fast);
  EXPECT_FALSE(r.player->WentAstray());
  const auto open = std::find(recorded.begin(), recorded.end(), "open at 10,5");
  EXPECT_EQ(r.program->log, std::vector<std::string>(recorded.begin(), open));
}

TEST_F(ReplayTest, KeysWithAnyModifiersReplay) {
  std::string typed;
  const std::vector<std::string> recorded = Record(typed, TypeWithModifiers);
  ASSERT_EQ(typed, "De");
  const Replayed r = Replay(ReadBack(), Player::Pace::Fast);
  EXPECT_FALSE(r.player->WentAstray());
  EXPECT_EQ(r.program->log, recorded);
  EXPECT_EQ(r.program->memo->Text(), "De");
}

TEST_F(ReplayTest, AReplayThatGoesAstrayAsAnErrorReportComesUpEnds) {
  std::string typed;
  Record(typed);
  // The program fails at its next tick: the report comes up where the
  // recording has none, and the replay ends without showing it.
  const Replayed r = Replay(ReadBack(), Player::Pace::Recorded, false, [](Program& p) {
    Application->OnException = [](const std::exception& e) { Application->ShowException(e); };
    p.timer.OnTimer = [](TObject*) { throw Exception("broken"); };
  });
  EXPECT_TRUE(r.player->WentAstray());
}

TEST_F(ReplayTest, ARecordingDamagedOnTheWayPlaysUpToTheDamageAndFails) {
  std::string typed;
  const std::vector<std::string> recorded = Record(typed);
  // The press on the label, the fourth object the program makes, damaged.
  const Recording whole = ReadBack();
  const auto press = std::find_if(whole.records.begin(), whole.records.end(), [](const ::Record& r) {
    return r.type == ::Record::Type::Event && r.kind == EventKind::MouseDown && r.object == 4;
  });
  ASSERT_NE(press, whole.records.end());
  std::string bytes = BytesOf(whole);
  bytes[BytesOf(whole, size_t(press - whole.records.begin())).size() + 1] ^= 1;

  const Replayed r = Replay(ReaderOf(bytes), Player::Pace::Fast);
  EXPECT_TRUE(r.player->WentAstray());
  const auto open = std::find(recorded.begin(), recorded.end(), "open at 10,5");
  EXPECT_EQ(r.program->log, std::vector<std::string>(recorded.begin(), open));
}

TEST_F(ReplayTest, AFileThatStopsTakingBytesEndsTheRecordingWhereItSays) {
  std::filesystem::remove(path_);
  std::string error;
  auto recorder = Recorder::Create(path_.string(), "1.1", 0, error);
  ASSERT_TRUE(recorder) << error;
  // From here on the file may not grow past 4 KiB, as on a full disk.
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  recorder->Start();
  Program p;
  ShowAndExpose(p.game);
  // Some moves the file takes at the next flush; then more than it can.
  for (int i = 0; i < 100; ++i) Move(p.game, QPoint(i % 50 * 2, 10));
  QTest::qWait(700);
  EXPECT_TRUE(reports.empty());
  for (int i = 0; i < 500; ++i) Move(p.game, QPoint(i % 50 * 2, 30));
  EXPECT_TRUE(WaitFor([&] { return !reports.empty(); }));
  for (int i = 0; i < 100; ++i) Move(p.game, QPoint(i % 50 * 2, 50));
  QTest::qWait(600);
  const std::string stopped = recorder->Finish();
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);

  // Said once in the window, and at the end where the file stops.
  EXPECT_EQ(reports, std::vector<std::string>{"ﾌｧｲﾙ " + path_.string() +
                                              " (File too large) に書き込めないため、ここから先は記録されません"});
  const Recording back = ReadBack();
  EXPECT_FALSE(back.complete);
  EXPECT_GE(back.records.size(), 100u);
  EXPECT_LT(back.records.size(), 300u);
  EXPECT_EQ(stopped, path_.string() + " holds the run up to its record " + std::to_string(back.records.size()) +
                         " only: the rest of the run could not be written");
}

}  // namespace
