// The timer: setting the interval it has changes nothing, a real change
// re-arms it, ticks never overlap.
#include <QElapsedTimer>
#include <QTimer>

#include "forms_test.h"
#include "platform/forms/timer.h"

namespace {

using TimerTest = FormsTest;

// The resetter sets the interval about every 3 ms, far more often than the 50 ms it takes to fire.
// If an equal value restarted the count, no tick would come.
TEST_F(TimerTest, SettingTheSameIntervalOverAndOverLetsItFire) {
  TTimer timer;
  timer.SetInterval(50);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  QTimer resetter;
  QObject::connect(&resetter, &QTimer::timeout, [&] { timer.SetInterval(50); });
  resetter.start(3);
  EXPECT_TRUE(WaitFor([&] { return ticks >= 2; }));
}

TEST_F(TimerTest, ChangingTheIntervalStartsTheCountAfresh) {
  TTimer timer;
  timer.SetInterval(300);
  QElapsedTimer sinceChange;
  qint64 firstTickAfter = -1;
  timer.OnTimer = [&](TObject*) {
    // isValid is false until start is called, so ticks before the change are ignored, and only the
    // first one after it is kept.
    if (sinceChange.isValid() && firstTickAfter < 0) firstTickAfter = sinceChange.elapsed();
  };
  QTest::qWait(200);
  sinceChange.start();
  timer.SetInterval(301);
  ASSERT_TRUE(WaitFor([&] { return firstTickAfter >= 0; }));
  // Had the old count gone on, the tick would come about 100 ms after the change (300 - 200). The
  // bound leaves 11 ms below 301 for timer inaccuracy.
  EXPECT_GE(firstTickAfter, 290);
}

TEST_F(TimerTest, DisabledOrZeroIntervalTimerDoesNotFire) {
  TTimer disabled;
  disabled.SetInterval(1);
  disabled.SetEnabled(false);
  TTimer zero;
  zero.SetInterval(0);
  int ticks = 0;
  disabled.OnTimer = [&](TObject*) { ++ticks; };
  zero.OnTimer = [&](TObject*) { ++ticks; };
  QTest::qWait(50);
  EXPECT_EQ(ticks, 0);
  // Shows that the handler does work and that only the disabling held it back.
  disabled.SetEnabled(true);
  EXPECT_TRUE(WaitFor([&] { return ticks > 0; }));
}

TEST_F(TimerTest, TickThatWaitsForEventsIsNotEnteredAgain) {
  TTimer timer;
  timer.SetInterval(2);
  int depth = 0;
  int deepest = 0;
  int ticks = 0;
  timer.OnTimer = [&](TObject*) {
    ++depth;
    deepest = std::max(deepest, depth);
    if (++ticks == 1) {
      timer.SetInterval(1);  // re-armed within its own tick
      // Runs the event loop inside the first tick, long enough for many 1 ms intervals; a nested
      // tick would raise depth to 2.
      QTest::qWait(50);      // as a modal dialog would
    }
    --depth;
  };
  ASSERT_TRUE(WaitFor([&] { return ticks >= 3; }));
  EXPECT_EQ(deepest, 1);
}

TEST_F(TimerTest, LongestIntervalIsAccepted) {
  TTimer timer;
  // 4294967295 does not fit a signed 32-bit int, so the value must come back unchanged and without
  // a report.
  timer.SetInterval(UINT32_MAX);
  EXPECT_EQ(timer.Interval(), UINT32_MAX);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
