// The application object: the main form, creation, the error report box,
// running and ending.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "forms_test.h"
#include "platform/forms/beep.h"
#include "platform/forms/qt/widgets.h"
#include "platform/forms/timer.h"
#include "platform/rtl/exception.h"

namespace {

using ApplicationTest = FormsTest;

// A form whose creation handler sees the application's reference to it.
class CountingForm : public TForm {
 public:
  CountingForm() {
    OnCreate = [this](TObject* sender) {
      EXPECT_EQ(sender, this);
      EXPECT_EQ(created, this);
      ++creations;
    };
  }
  // Static so that the test can hand it to CreateForm and the handler can read it. It must be
  // filled before OnCreate runs, or the handler's check against `this` fails.
  static inline CountingForm* created = nullptr;
  int creations = 0;
};

TEST_F(ApplicationTest, FirstFormCreatedStaysTheMainFormAndEachRunsOnCreateOnce) {
  // A main form already exists here, so the form created below is a second one and must not take
  // its place.
  TForm* main = Application->MainForm();
  ASSERT_NE(main, nullptr);
  Application->CreateForm(CountingForm::created);
  ASSERT_NE(CountingForm::created, nullptr);
  EXPECT_EQ(CountingForm::created->creations, 1);
  EXPECT_EQ(Application->MainForm(), main);
}

// A form whose creation handler fails half-way.
class FailingForm : public TForm {
 public:
  FailingForm() {
    OnCreate = [this](TObject*) {
      steps = 1;
      throw EFOpenError("ﾌｧｲﾙ /tmp/Orvel.bmp は開けません");
    };
  }
  // Stays 0 if the handler never ran; 1 shows that it got as far as the throw.
  int steps = 0;
};

TEST_F(ApplicationTest, FailingCreationIsReportedAndTheFormIsMadeAllTheSame) {
  FailingForm* form = nullptr;
  Application->CreateForm(form);
  // The exception neither leaves CreateForm nor costs the caller its reference.
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->steps, 1);
  EXPECT_EQ(reports, std::vector<std::string>{"ﾌｧｲﾙ /tmp/Orvel.bmp は開けません"});
}

TEST_F(ApplicationTest, DefaultReportIsAStopBoxWithTheMessageAndAFullStop) {
  // Without a handler of its own, the application falls back to its message box.
  Application->OnException = nullptr;
  TTimer failing;
  failing.SetInterval(1);
  failing.OnTimer = [](TObject*) { throw Exception("ﾀｲﾏｰを取得できません"); };
  TTimer game;
  game.SetInterval(1);
  int gameTicks = 0;
  game.OnTimer = [&](TObject*) { ++gameTicks; };

  QMessageBox* seen = nullptr;
  int ticksWhileShown = 0;
  // The box runs a nested event loop, so it can only be examined and closed from a callback that
  // this loop delivers.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (!seen) {
      seen = box;
      // The baseline for the tick check below: if the box is first seen at 5 ticks, OK is not
      // clicked before tick 8.
      ticksWhileShown = gameTicks;
      EXPECT_EQ(box->text(), QString::fromUtf8("ﾀｲﾏｰを取得できません."));
      EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Forms Test"));
      EXPECT_EQ(box->icon(), QMessageBox::Critical);
      EXPECT_EQ(box->buttons().size(), 1);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
      EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    }
    // Timers keep running behind the box.
    if (gameTicks >= ticksWhileShown + 3) {
      // Must come before the click: a timer still failing every millisecond would bring up another
      // box.
      failing.SetEnabled(false);
      box->button(QMessageBox::Ok)->click();
    }
  });
  poll.start(1);
  // Both halves are needed: no modal widget is active before the first box either, and `seen` is
  // already set while the box is still up.
  ASSERT_TRUE(WaitFor([&] { return seen && !QApplication::activeModalWidget(); }));
}

TEST_F(ApplicationTest, ReportStaysInFrontOfTheWindowInUse) {
  TForm* main = Application->MainForm();
  TForm dialog;
  // Each box's window parent as it comes up; then OK closes it.
  std::vector<const QWindow*> over;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The window handle read next may not exist until the box is shown, so an early poll leaves it
    // to a later one.
    if (!box || !box->isVisible()) return;
    over.push_back(box->windowHandle()->transientParent());
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(1);

  // With the main form hidden there is no window to stay in front of, hence the null parent
  // expected first.
  main->Hide();
  Application->ShowException(Exception("before any window"));
  ShowAndExpose(*main);
  Application->ShowException(Exception("over the main form"));
  // Runs inside ShowModal, so the dialog is the window in use when the report comes up. Close then
  // lets ShowModal return.
  dialog.OnActivate = [&](TObject*) {
    Application->ShowException(Exception("over a dialog"));
    dialog.Close();
  };
  dialog.ShowModal();
  main->Hide();
  EXPECT_EQ(over, (std::vector<const QWindow*>{nullptr, WindowOf(*main), WindowOf(dialog)}));
}

TEST_F(ApplicationTest, TerminateEndsModalShowingWithCancelAndThenRun) {
  TForm dialog;
  TModalResult result = mrNone;
  bool mainShown = false;
  TTimer start;
  start.SetInterval(1);
  start.OnTimer = [&](TObject*) {
    // ShowModal runs a nested loop in which this timer would fire again and show the dialog a
    // second time.
    start.SetEnabled(false);
    mainShown = Application->MainForm()->Visible();
    result = dialog.ShowModal();
  };
  // Deferred by a zero timer, so that Terminate comes from the event loop after the activation
  // handler has returned.
  dialog.OnActivate = [](TObject*) { QTimer::singleShot(0, [] { Application->Terminate(); }); };

  Application->Run();
  EXPECT_TRUE(mainShown);
  // The main form has a window of its own; the dialog stays in front of it.
  EXPECT_EQ(WidgetOf(*Application->MainForm())->windowType(), Qt::Window);
  EXPECT_EQ(WidgetOf(dialog)->windowType(), Qt::Dialog);
  EXPECT_EQ(WindowOf(dialog)->transientParent(), WindowOf(*Application->MainForm()));
  EXPECT_EQ(result, mrCancel);
  EXPECT_FALSE(dialog.Visible());
  // Run has used up the request by the time it returns.
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(ApplicationTest, TerminateClosesTheErrorReportThatIsUpAndNoneShowsAfterIt) {
  Application->OnException = nullptr;
  TTimer failing;
  failing.SetInterval(1);
  failing.OnTimer = [&](TObject*) {
    failing.SetEnabled(false);
    throw Exception("broken");
  };
  bool lateReportReturned = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // Stopped first so that this handler acts once. Nothing is then left to click OK, so a late
    // report that did show a box would block here and the flag would stay false.
    poll.stop();
    Application->Terminate();
    // Once the program is ending, a report comes back at once, unshown.
    Application->ShowException(Exception("late"));
    lateReportReturned = true;
  });
  poll.start(1);
  // Run returns only once the box's own loop has ended.
  Application->Run();
  EXPECT_TRUE(lateReportReturned);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ApplicationTest, ClosingTheMainFormRunsOnCloseAndEndsRun) {
  TForm* main = Application->MainForm();
  int closes = 0;
  main->OnClose = [&](TObject* sender, TCloseAction& action) {
    EXPECT_EQ(sender, main);
    EXPECT_EQ(action, caHide);
    ++closes;
  };
  // Queued before Run, so the close arrives once its event loop is turning.
  QTimer::singleShot(0, [main] { WidgetOf(*main)->close(); });
  Application->Run();
  // The handler refers to locals of this test, while the form belongs to the application.
  main->OnClose = nullptr;
  EXPECT_EQ(closes, 1);
}

TEST_F(ApplicationTest, NoHandlerRunsOnceTerminateIsCalled) {
  TTimer other;
  other.SetInterval(1);
  int otherTicks = 0;
  other.OnTimer = [&](TObject*) { ++otherTicks; };
  // -1 tells a handler that never got to the end from one that counted no ticks.
  int ticksAfterTerminate = -1;
  TTimer ender;
  ender.SetInterval(1);
  ender.OnTimer = [&](TObject*) {
    Application->Terminate();
    const int before = otherTicks;
    // Keeps events flowing for 30 ms, time enough for a 1 ms timer to tick many times if handlers
    // still ran.
    QTest::qWait(30);
    ticksAfterTerminate = otherTicks - before;
  };
  Application->Run();
  EXPECT_EQ(ticksAfterTerminate, 0);
}

TEST_F(ApplicationTest, TerminateBeforeRunReturnsAtOnceAndIsUsedUp) {
  Application->Terminate();
  Application->Run();
  TForm dialog;
  QTimer::singleShot(0, [&] { dialog.SetModalResult(mrOk); });
  // A request still pending would end the dialog with mrCancel, as in the modal test above; mrOk
  // shows that Run consumed it.
  EXPECT_EQ(dialog.ShowModal(), mrOk);
}

TEST_F(ApplicationTest, IconIsTheProgramsPicture) {
  TBitmap picture;
  picture.SetSize(32, 32);
  picture.Canvas.Brush.Color = clOlive;
  picture.Canvas.FillRect(Rect(0, 0, 32, 32));
  Application->SetIcon(picture);
  const QImage icon = QApplication::windowIcon().pixmap(32, 32).toImage();
  EXPECT_EQ(icon.pixelColor(16, 16), QColor(128, 128, 0));
}

TEST_F(ApplicationTest, BeepIsCountedAndSilentUnderTests) {
  // Only the growth is compared, so beeps counted earlier do not matter.
  const uint32_t before = MessageBeepCount();
  MessageBeep(0xFFFFFFFF);
  MessageBeep(0xFFFFFFFF);
  EXPECT_EQ(MessageBeepCount(), before + 2);
}

}  // namespace
