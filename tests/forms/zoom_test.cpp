// A form at a zoom: the window and its controls that many times as large,
// text rendered at the size, the mouse in the form's own pixels; in full
// screen the picture centred on black, the margin outside the form.
#include <QBackingStore>
#include <QImage>
#include <QScreen>

#include "forms_test.h"
#include "platform/forms/button.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/qt/widgets.h"

namespace {

struct Down {
  int x, y;
};

// A 100 x 60 form with a bar of 20 pixels along its bottom holding a label,
// and a button.
class ZoomTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    MakeBarForm(form, bar, label);
    button = new TButton(form);
    button->SetBounds(50, 10, 30, 20);
    button->Font.SetHeight(-12);
    form.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) { presses.push_back({x, y}); };
    form.OnMouseMove = [this](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); };
    label->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) { labelPresses.push_back({x, y}); };
  }

  TForm form;
  TPanel* bar = nullptr;
  TLabel* label = nullptr;
  TButton* button = nullptr;
  std::vector<Down> presses, moves, labelPresses;
};

TEST_F(ZoomTest, TheWindowAndItsControlsGrowWithTheZoomTheClientKeepsItsPixels) {
  form.SetZoom(2);
  ShowAndExpose(form);
  EXPECT_EQ(WidgetOf(form)->size(), QSize(200, 120));
  EXPECT_EQ(form.ClientWidth(), 100);
  EXPECT_EQ(form.ClientHeight(), 60);
  EXPECT_EQ(form.Canvas.Width(), 100);
  EXPECT_EQ(WidgetOf(*bar)->geometry(), QRect(0, 80, 200, 40));
  EXPECT_EQ(WidgetOf(*label)->geometry(), QRect(10, 4, 80, 32));  // in the bar
  EXPECT_EQ(WidgetOf(*button)->geometry(), QRect(100, 20, 60, 40));
  EXPECT_EQ(Face(*button)->geometry(), QRect(0, 0, 60, 40));
  EXPECT_EQ(Face(*button)->font().pixelSize(), 24);
  EXPECT_EQ(bar->Top(), 40);  // the layout in the form's pixels is unchanged

  form.SetZoom(1);
  EXPECT_EQ(WidgetOf(form)->size(), QSize(100, 60));
  EXPECT_EQ(WidgetOf(*label)->geometry(), QRect(5, 2, 40, 16));
  EXPECT_EQ(Face(*button)->font().pixelSize(), 12);
}

TEST_F(ZoomTest, APressAtAZoomedPlaceReachesTheHandlerInTheFormsPixels) {
  form.SetZoom(3);
  ShowAndExpose(form);
  Press(form, Qt::LeftButton, QPoint(31, 62));
  Release(form, Qt::LeftButton, QPoint(31, 62));
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].x, 10);
  EXPECT_EQ(presses[0].y, 20);
  // The label lies at (5, 42) of the form: (15, 126) on the screen.
  Press(form, Qt::LeftButton, QPoint(15 + 7, 126 + 11));
  ASSERT_EQ(labelPresses.size(), 1u);
  EXPECT_EQ(labelPresses[0].x, 2);
  EXPECT_EQ(labelPresses[0].y, 3);
}

TEST_F(ZoomTest, FullScreenCentresThePictureOnBlackAndTheMarginIsNotTheForms) {
  ShowAndExpose(form);
  form.SetFullScreen(true);
  const QSize screen = WidgetOf(form)->screen()->geometry().size();
  ASSERT_TRUE(WaitFor([&] { return WidgetOf(form)->size() == screen; }));
  const int zoom = std::min(screen.width() / 100, screen.height() / 60);
  EXPECT_EQ(form.Zoom(), zoom);
  const QPoint origin((screen.width() - 100 * zoom) / 2, (screen.height() - 60 * zoom) / 2);
  ASSERT_TRUE(origin.x() > 0 || origin.y() > 0) << "the test wants a screen of another shape than 5:3";

  // The picture: a red pixel at (0, 0), the margin black.
  Dispatch(Event{EventKind::Click}, [&] { form.Canvas.SetPixel(0, 0, clRed); });
  QTest::qWait(100);
  const auto& shown = *static_cast<QImage*>(WidgetOf(form)->backingStore()->paintDevice());
  EXPECT_EQ(QColor(shown.pixel(origin)), QColor(Qt::red));
  EXPECT_EQ(QColor(shown.pixel(origin + QPoint(zoom - 1, zoom - 1))), QColor(Qt::red));
  const QPoint inMargin = origin.x() > 0 ? QPoint(origin.x() - 1, screen.height() / 2) : QPoint(screen.width() / 2, origin.y() - 1);
  EXPECT_EQ(QColor(shown.pixel(inMargin)), QColor(Qt::black));

  // Nothing in the margin reaches the form, but what a held button drags there.
  moves.clear();
  Move(form, inMargin);
  Press(form, Qt::LeftButton, inMargin);
  Release(form, Qt::LeftButton, inMargin);
  EXPECT_TRUE(presses.empty());
  EXPECT_TRUE(moves.empty());
  const QPoint onClient = origin + QPoint(50 * zoom + 1, 30 * zoom + 1);
  Press(form, Qt::LeftButton, onClient);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].x, 50);
  EXPECT_EQ(presses[0].y, 30);
  QMouseEvent drag(QEvent::MouseMove, QPointF(inMargin), QPointF(inMargin), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(WidgetOf(form), &drag);
  ASSERT_FALSE(moves.empty());
  EXPECT_TRUE(moves.back().x < 0 || moves.back().y < 0);

  form.SetFullScreen(false);
  ASSERT_TRUE(WaitFor([&] { return WidgetOf(form)->size() == QSize(100, 60); }));
  EXPECT_EQ(form.Zoom(), 1);
}

}  // namespace
