// The game window on the screen: a tick repaints the playfield above the bar,
// once, and leaves the bar's controls and the game-over panel alone.
#include <QTest>

#include "platform/forms/dispatch.h"
#include "platform/forms/qt/widgets.h"
#include "tests/forms/paint_recorder.h"
#include "tests/game/game_test.h"

using namespace Rei_10;

namespace {

class RepaintTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    W().Timer1->SetEnabled(false);  // the test runs the ticks itself
    WidgetOf(W())->show();  // the window alone, without the title screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(W())));
    QTest::qWait(50);
    recorder = std::make_unique<PaintRecorder>(WidgetOf(W()));
  }

  // One tick as the timer delivers it, then the repaints it brings.
  void TickOnScreen() {
    QTest::qWait(30);  // what the test changed before it is on the screen
    recorder->clear();
    const std::vector<uint32_t> before = Picture();
    Dispatch(Event{EventKind::Timer}, [&] { Tick(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->windowPaints() > 0; }, 5000));
    QTest::qWait(30);
    // Whatever changed lies in what was repainted.
    const std::vector<uint32_t> after = Picture();
    for (int y = 0; y < 455; ++y) {
      for (int x = 0; x < 480; ++x) {
        if (PixelIn(after, x, y) != PixelIn(before, x, y)) {
          ASSERT_TRUE(recorder->windowRegion().contains(QPoint(x, y))) << x << "," << y;
        }
      }
    }
  }

  std::unique_ptr<PaintRecorder> recorder;
};

TEST_F(RepaintTest, EveryTickRepaintsThePlayfieldOnceAndNoControl) {
  const SteadyClock clock;
  // The demonstration with the mothership's beams, then play with its lasers.
  for (int i = 0; i < 260; ++i) Tick();
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 5; ++i) {
      ASSERT_NO_FATAL_FAILURE(TickOnScreen());
      EXPECT_EQ(recorder->windowPaints(), 1);
      EXPECT_EQ(recorder->windowRegion(), QRegion(0, 0, 480, 425));
      EXPECT_EQ(recorder->childPaints(), 0);
    }
    Start();
  }
}

TEST_F(RepaintTest, TheGameOverPanelIsLeftOutOfTheRepaint) {
  Start();
  ParkEnemies();
  W().Panel6->SetVisible(true);
  ASSERT_NO_FATAL_FAILURE(TickOnScreen());
  EXPECT_EQ(recorder->windowRegion(), QRegion(0, 0, 480, 425) - QRegion(121, 104, 238, 41));
  EXPECT_EQ(recorder->childPaints(), 0);
}

}  // namespace
