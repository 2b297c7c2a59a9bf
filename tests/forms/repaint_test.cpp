// What an event drew reaches the screen in one repaint of the window, of
// just the part that changed; the controls are not repainted.
#include <QBackingStore>
#include <QImage>

#include "forms_test.h"
#include "paint_recorder.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/qt/widgets.h"

namespace {

// A 100 x 60 form with a bar of 20 pixels along its bottom holding a label.
class RepaintTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    MakeBarForm(form, bar, label);
    label->SetCaption("START");
    ASSERT_NO_FATAL_FAILURE(ShowAndExpose(form));
    QTest::qWait(50);
    recorder = std::make_unique<PaintRecorder>(WidgetOf(form));
  }

  // Runs draw as the handler of one event, then lets the window repaint.
  void DrawInOneEvent(const std::function<void()>& draw) {
    Dispatch(Event{EventKind::Click}, draw);
    ASSERT_TRUE(WaitFor([&] { return recorder->windowPaints() > 0; }));
    QTest::qWait(50);  // and nothing more comes
  }

  // The window's backing store: what goes to the screen.
  const QImage& Shown() { return *static_cast<QImage*>(WidgetOf(form)->backingStore()->paintDevice()); }

  TForm form;
  TPanel* bar = nullptr;
  TLabel* label = nullptr;
  std::unique_ptr<PaintRecorder> recorder;
};

TEST_F(RepaintTest, AnEventRepaintsTheWindowOnceWhereItDrewAndNoControl) {
  ASSERT_NO_FATAL_FAILURE(DrawInOneEvent([&] {
    form.Canvas.Pen.Color = clYellow;
    for (int x = 10; x < 60; x += 3) {
      form.Canvas.MoveTo(x, 5);
      form.Canvas.LineTo(x + 20, 59);  // down into the bar, which clips it
    }
    form.Canvas.SetPixel(90, 30, clRed);
  }));
  EXPECT_EQ(recorder->windowPaints(), 1);
  // The box of the lines and the pixel, less the bar.
  EXPECT_EQ(recorder->windowRegion(), QRegion(10, 5, 81, 35));
  EXPECT_EQ(recorder->childPaints(), 0);
  // The screen shows the surface.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      ASSERT_EQ(Shown().pixel(x, y), form.Canvas.Target().Row(y)[x]) << x << "," << y;
    }
  }
}

TEST_F(RepaintTest, AnEventThatDrawsNothingRepaintsNothing) {
  Dispatch(Event{EventKind::Click}, [&] {
    form.Canvas.MoveTo(-50, -50);
    form.Canvas.LineTo(-10, -40);
    form.Canvas.FillRect(Rect(0, 40, 100, 60));  // under the bar only
  });
  QTest::qWait(100);
  EXPECT_EQ(recorder->windowPaints(), 0);
  EXPECT_EQ(recorder->childPaints(), 0);
}

TEST_F(RepaintTest, AControlRepaintsWhenItChanges) {
  Dispatch(Event{EventKind::Click}, [&] { label->SetCaption("STOP"); });
  ASSERT_TRUE(WaitFor([&] { return recorder->childPaints() > 0; }));
  // Of the window, at most what lies under the label.
  const QRect labelInWindow(5, 42, 40, 16);
  EXPECT_TRUE((recorder->windowRegion() - labelInWindow).isEmpty());
}

}  // namespace
