// On an X11 screen what an event drew goes to the screen with no repaint of
// the window, and the server shows the surface: at a zoom, right after Qt
// repainted the same place itself, and once the window is uncovered again.
// Without shared memory (QT_XCB_NO_MITSHM) the window repaints instead, and
// the server shows the same. It holds at a desktop scale factor too.
#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "forms_test.h"
#include "paint_recorder.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/qt/widgets.h"

namespace {

class X11PresentTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) GTEST_SKIP() << "needs an X11 display";
    MakeBarForm(form, bar, label);
    label->SetCaption("START");
    ASSERT_NO_FATAL_FAILURE(ShowAndExpose(form));
    QTest::qWait(50);
    recorder = std::make_unique<PaintRecorder>(WidgetOf(form));
  }
  // Lines over the part above the bar, in one event.
  void DrawLines(TColor color) {
    Dispatch(Event{EventKind::Click}, [&] {
      form.Canvas.Pen.Color = color;
      for (int x = 0; x < 100; x += 7) {
        form.Canvas.MoveTo(x, 0);
        form.Canvas.LineTo(99 - x, 39);
      }
      form.Canvas.SetPixel(90, 30, clRed);
    });
    QTest::qWait(30);  // for any repaint
  }

  // No repaint of the window or its controls since the recorder was cleared,
  // where the server shares the window's image.
  void ExpectNoRepaint() {
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) return;
    EXPECT_EQ(recorder->windowPaints(), 0);
    EXPECT_EQ(recorder->childPaints(), 0);
  }

  // Whether the server shows the surface above the bar, each pixel as a
  // block of the zoom times the desktop's scale factor; the grab is a
  // request answered after all before it.
  void ExpectScreenShowsSurface() {
    QWidget* window = WidgetOf(form);
    const int zoom = form.Zoom() * static_cast<int>(window->devicePixelRatio());
    const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
    ASSERT_EQ(screen.size(), QSize(100, 60) * zoom);
    for (int y = 0; y < 40 * zoom; ++y) {
      for (int x = 0; x < 100 * zoom; ++x) {
        ASSERT_EQ(screen.pixel(x, y) & 0xFFFFFFu, form.Canvas.Target().Row(y / zoom)[x / zoom] & 0xFFFFFFu)
            << "at " << x << "," << y;
      }
    }
  }

  TForm form;
  TPanel* bar = nullptr;
  TLabel* label = nullptr;
  std::unique_ptr<PaintRecorder> recorder;
};

TEST_F(X11PresentTest, WhatAnEventDrewIsOnTheScreenWithNoRepaint) {
  DrawLines(clYellow);
  ExpectNoRepaint();
  ASSERT_NO_FATAL_FAILURE(ExpectScreenShowsSurface());
  EXPECT_EQ(form.Canvas.Pixel(90, 30), clRed);
  // Again: the second drawing waits for the server to have taken the first.
  DrawLines(clTeal);
  ExpectNoRepaint();
  ASSERT_NO_FATAL_FAILURE(ExpectScreenShowsSurface());
}

TEST_F(X11PresentTest, AtAZoomEachPixelIsABlock) {
  form.SetZoom(2);
  WidgetOf(form)->move(100, 100);  // all of it on the screen, or the server keeps no pixels
  ASSERT_TRUE(WaitFor([&] { return WidgetOf(form)->backingStore()->size() == QSize(200, 120); }));
  QTest::qWait(50);
  recorder->clear();
  DrawLines(clLime);
  ExpectNoRepaint();
  ASSERT_NO_FATAL_FAILURE(ExpectScreenShowsSurface());
}

TEST_F(X11PresentTest, ADrawingRightAfterQtRepaintedThePlaceShows) {
  DrawLines(clYellow);
  WidgetOf(form)->repaint();  // Qt paints and flushes the whole window itself
  DrawLines(clFuchsia);
  ASSERT_NO_FATAL_FAILURE(ExpectScreenShowsSurface());
}

TEST_F(X11PresentTest, AnUncoveredWindowShowsTheLatestDrawing) {
  DrawLines(clYellow);
  QWidget cover;
  cover.setWindowFlag(Qt::FramelessWindowHint);
  cover.setGeometry(WidgetOf(form)->geometry());
  cover.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
  DrawLines(clTeal);  // while covered
  cover.hide();
  QTest::qWait(100);  // the server exposes the window, Qt puts its backing store back
  ASSERT_NO_FATAL_FAILURE(ExpectScreenShowsSurface());
}

}  // namespace
