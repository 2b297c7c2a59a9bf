// The window surface on a screen of twice the density: the client area
// keeps its size in logical pixels and each surface pixel shows as a 2 x 2
// block, never smoothed, in a grab and on the screen.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QByteArray>
#include <QtGlobal>

#include "paint_recorder.h"
#include "platform/forms/application.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/qt/widgets.h"

namespace {

TEST(HighDensityTest, SurfaceIsScaledUpPixelByPixel) {
  TForm form;
  form.SetBorderStyle(bsDialog);
  form.SetClientWidth(20);
  form.SetClientHeight(10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) form.Canvas.SetPixel(x, y, (x + y) % 2 ? clWhite : clBlack);
  }
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
  EXPECT_EQ(WidgetOf(form)->size(), QSize(20, 10));

  const QImage shown = WidgetOf(form)->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(40, 20));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      const QColor expected = (x / 2 + y / 2) % 2 ? QColor(255, 255, 255) : QColor(0, 0, 0);
      ASSERT_EQ(shown.pixelColor(x, y), expected) << x << "," << y;
    }
  }
}

TEST(HighDensityTest, WhatAnEventDrewReachesTheScreenAsBlocks) {
  TForm form;
  form.SetBorderStyle(bsDialog);
  form.SetClientWidth(20);
  form.SetClientHeight(10);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
  QTest::qWait(50);
  PaintRecorder recorder(WidgetOf(form));
  Dispatch(Event{EventKind::Click}, [&] {
    for (int y = 2; y < 7; ++y) {
      for (int x = 3; x < 15; ++x) form.Canvas.SetPixel(x, y, RGB(uint8_t(x * 16), uint8_t(y * 32), 0x80));
    }
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.windowPaints() > 0; }, 5000));
  EXPECT_EQ(recorder.windowRegion(), QRegion(3, 2, 12, 5));

  // The backing store holds device pixels: each surface pixel a 2 x 2 block.
  const auto& shown = *static_cast<QImage*>(WidgetOf(form)->backingStore()->paintDevice());
  ASSERT_EQ(shown.size(), QSize(40, 20));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(shown.pixel(x, y), form.Canvas.Target().Row(y / 2)[x / 2]) << x << "," << y;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "2");
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
