// Mouse events of forms and controls: buttons, positions, clicks, double
// clicks, and presses over a control that never reach the form.
#include <QMouseEvent>
#include <climits>

#include "forms_test.h"
#include "platform/forms/button.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/memo.h"
#include "platform/forms/panel.h"
#include "platform/forms/qt/widgets.h"

namespace {

// The fields stand in the parameter order of OnMouseDown, so a handler stores its arguments with
// one brace list. Swapping x and y here would compile and silently swap the recorded values. The
// sender is kept only to be compared with an expected address.
struct Down {
  TObject* sender;
  TMouseButton button;
  TShiftState shift;
  int x, y;
};

// One recorded move, without its sender: the form's handler drops that argument, and the tests
// look only at the held buttons and the position.
struct Movement {
  TShiftState shift;
  int x, y;
};

// A 200 x 200 form that records its mouse events.
class MouseTest : public FormsTest {
 protected:
  // The size decides what the tests' points mean: (30, 40) lies inside the 200 x 200 client area
  // and x = 250 beyond its right edge. The handlers write into the fixture's own members, so a
  // test reads presses, moves and clicks directly after sending input.
  MouseTest() {
    form.SetClientWidth(200);
    form.SetClientHeight(200);
    form.OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                              int y) { presses.push_back({sender, button, shift, x, y}); };
    form.OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
      moves.push_back({shift, x, y});
    };
    // The sender is checked here, within the handler, so it holds for the form's clicks in all the
    // tests, which then need only the count.
    form.OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, &form);
      ++clicks;
    };
  }

  TForm form;
  std::vector<Down> presses;
  std::vector<Movement> moves;
  int clicks = 0;
};

// Each case gives the Qt button sent, the button the form should report, the shift state during
// the press and the clicks that follow. The shift state already contains the button that is going
// down: a left press reports ssLeft, not an empty state.
TEST_F(MouseTest, PressReportsButtonAndPositionAndALeftClickClicks) {
  struct Case {
    Qt::MouseButton qt;
    TMouseButton button;
    TShiftState held;
    int clicks;
  };
  ShowAndExpose(form);
  for (const Case& c : {Case{Qt::LeftButton, mbLeft, ssLeft, 1}, Case{Qt::RightButton, mbRight, ssRight, 0},
                        Case{Qt::MiddleButton, mbMiddle, ssMiddle, 0}}) {
    // Without this the second button would find two presses, and index 0 would still be the left
    // one.
    presses.clear();
    clicks = 0;
    Click(form, c.qt, QPoint(30, 40));
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].sender, &form);
    EXPECT_EQ(presses[0].button, c.button);
    EXPECT_EQ(presses[0].shift, c.held);
    EXPECT_EQ(presses[0].x, 30);
    EXPECT_EQ(presses[0].y, 40);
    EXPECT_EQ(clicks, c.clicks);
  }
  // Pins the numeric values of the enumerators, so reordering them fails here.
  EXPECT_EQ(mbLeft, 0);
  EXPECT_EQ(mbRight, 1);
  EXPECT_EQ(mbMiddle, 2);
}

TEST_F(MouseTest, LeftReleaseOutsideTheClientAreaIsNoClick) {
  ShowAndExpose(form);
  Press(form, Qt::LeftButton, QPoint(30, 40));
  // x = 250 is past the client width of 200. The pointer leaves while the button is still down,
  // and the release then comes from outside.
  Move(form, QPoint(250, 40));
  Release(form, Qt::LeftButton, QPoint(250, 40));
  EXPECT_EQ(clicks, 0);
}

TEST_F(MouseTest, MovementIsReportedWithoutAButtonHeld) {
  ShowAndExpose(form);
  Move(form, QPoint(12, 34));
  // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
  // Only the last move is compared, so earlier ones do no harm.
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().shift, 0);
  EXPECT_EQ(moves.back().x, 12);
  EXPECT_EQ(moves.back().y, 34);
}

TEST_F(MouseTest, DragFarOutsideTheWindowPassesThePositionAsItIs) {
  ShowAndExpose(form);
  Press(form, Qt::LeftButton, QPoint(10, 10));
  // Both coordinates lie outside the signed 16-bit range of -32768 to 32767, so narrowing them
  // anywhere on the way would show.
  Move(form, QPoint(-40000, 100000));
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().shift, ssLeft);
  EXPECT_EQ(moves.back().x, -40000);
  EXPECT_EQ(moves.back().y, 100000);
  // Ends the press, so that no button stays held when the test is over.
  Release(form, Qt::LeftButton, QPoint(-40000, 100000));
}

TEST_F(MouseTest, PositionsBeyondTheRangeOfIntAreKeptAtItsEnds) {
  // Built by hand because a QPoint holds ints and could not carry 1e10, which is beyond the 32-bit
  // limit of about 2.1e9. Converting such a double to int is undefined in C++, so the value has to
  // be clamped first.
  QMouseEvent far(QEvent::MouseMove, QPointF(1e10, -1e10), QPointF(1e10, -1e10), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers before it returns, so the move can be checked at once, without showing the
  // form or waiting.
  QCoreApplication::sendEvent(WidgetOf(form), &far);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].x, INT_MAX);
  EXPECT_EQ(moves[0].y, INT_MIN);
}

TEST_F(MouseTest, EventsOverAControlReachTheControlOnly) {
  TLabel label(form);
  label.SetBounds(50, 50, 40, 20);
  TPanel panel(form);
  panel.SetBounds(100, 100, 40, 40);
  TImage image(panel);
  // The image fills the panel, so the points (105, 105) and (120, 130) below hit a control nested
  // in another. Neither has a handler, and still the form must hear nothing.
  image.SetAlign(alClient);
  ShowAndExpose(form);
  int labelClicks = 0;
  std::vector<Down> labelPresses;
  label.OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, &label);
    ++labelClicks;
  };
  label.OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    labelPresses.push_back({sender, button, shift, x, y});
  };

  for (QPoint over : {QPoint(60, 55), QPoint(105, 105), QPoint(120, 130)}) {
    Move(form, over);
    Click(form, Qt::LeftButton, over);
    Click(form, Qt::RightButton, over);
  }
  EXPECT_TRUE(presses.empty());
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(clicks, 0);

  // One left and one right press at the first point; the other two points miss the label.
  ASSERT_EQ(labelPresses.size(), 2u);
  EXPECT_EQ(labelPresses[0].sender, &label);
  EXPECT_EQ(labelPresses[0].button, mbLeft);
  // Positions are relative to the control: 60 - 50 = 10 and 55 - 50 = 5.
  EXPECT_EQ(labelPresses[0].x, 10);
  EXPECT_EQ(labelPresses[0].y, 5);
  EXPECT_EQ(labelPresses[1].button, mbRight);
  EXPECT_EQ(labelClicks, 1);
}

TEST_F(MouseTest, PressesOnATextBoxOrAButtonNeverReachTheForm) {
  TMemo memo(form);
  memo.SetBounds(10, 10, 100, 60);
  TButton button(form);
  button.SetBounds(10, 100, 60, 30);
  int buttonClicks = 0;
  button.OnClick = [&](TObject*) { ++buttonClicks; };
  ShowAndExpose(form);

  // (50, 40) lies in the memo and (40, 115) in the button. Of the two clicks on the button only
  // the left one counts, hence buttonClicks is 1.
  Move(form, QPoint(50, 40));
  Click(form, Qt::LeftButton, QPoint(50, 40));
  Move(form, QPoint(40, 115));
  Click(form, Qt::LeftButton, QPoint(40, 115));
  Click(form, Qt::RightButton, QPoint(40, 115));
  EXPECT_TRUE(presses.empty());
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(buttonClicks, 1);
}

TEST_F(MouseTest, ControlsPressIsRaisedAsTheButtonGoesDown) {
  TLabel label(form);
  label.SetBounds(50, 50, 40, 20);
  ShowAndExpose(form);
  int labelPresses = 0;
  int labelClicks = 0;
  label.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++labelPresses; };
  label.OnClick = [&](TObject*) { ++labelClicks; };

  // Press and release are sent apart, so the state between them can be checked.
  Press(form, Qt::LeftButton, QPoint(60, 55));
  EXPECT_EQ(labelPresses, 1);
  EXPECT_EQ(labelClicks, 0);
  Release(form, Qt::LeftButton, QPoint(60, 55));
  EXPECT_EQ(labelClicks, 1);
}

// Two presses on one spot within the desktop's double-click time: the
// second is a press marked double and ends in no click.
inline void DoubleClick(TForm& form, Qt::MouseButton button, QPoint at) {
  QTest::mouseDClick(WindowOf(form), button, Qt::NoModifier, at);
}

TEST_F(MouseTest, SecondPressOfADoubleClickIsADoublePressAndNoClick) {
  struct Case {
    Qt::MouseButton qt;
    TMouseButton button;
    TShiftState held;
    int clicks;  // of the first press only
  };
  ShowAndExpose(form);
  for (const Case& c : {Case{Qt::LeftButton, mbLeft, ssLeft, 1}, Case{Qt::RightButton, mbRight, ssRight, 0}}) {
    SCOPED_TRACE(c.button);
    presses.clear();
    clicks = 0;
    DoubleClick(form, c.qt, QPoint(30, 40));
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].shift, c.held);
    EXPECT_EQ(presses[1].button, c.button);
    // The second press keeps its button's bit and adds ssDouble to it.
    EXPECT_EQ(presses[1].shift, c.held | ssDouble);
    EXPECT_EQ(presses[1].x, 30);
    EXPECT_EQ(presses[1].y, 40);
    EXPECT_EQ(clicks, c.clicks);
  }
  // Fast clicking on one spot: every other press clicks.
  clicks = 0;
  // Six presses in a row: the first, third and fifth click, and the second, fourth and sixth are
  // double. A third press must therefore count as single again.
  for (int i = 0; i < 3; ++i) DoubleClick(form, Qt::LeftButton, QPoint(30, 40));
  EXPECT_EQ(clicks, 3);
}

TEST_F(MouseTest, LabelRaisesNoClickForTheSecondPressOfADoubleClickNorForAReleaseOutside) {
  TLabel label(form);
  label.SetBounds(50, 50, 40, 20);
  ShowAndExpose(form);
  std::vector<TShiftState> labelPresses;
  int labelClicks = 0;
  label.OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int, int) { labelPresses.push_back(shift); };
  label.OnClick = [&](TObject*) { ++labelClicks; };

  DoubleClick(form, Qt::LeftButton, QPoint(60, 55));
  ASSERT_EQ(labelPresses.size(), 2u);
  EXPECT_EQ(labelPresses[0], ssLeft);
  EXPECT_EQ(labelPresses[1], ssLeft | ssDouble);
  EXPECT_EQ(labelClicks, 1);

  // Pressed on the label, released beside it.
  Press(form, Qt::LeftButton, QPoint(60, 55));
  // The label ends at x = 50 + 40 = 90, so 120 is beside it but still over the form. The press
  // belongs to the label, and the form must see neither a press nor a click.
  Move(form, QPoint(120, 55));
  Release(form, Qt::LeftButton, QPoint(120, 55));
  EXPECT_EQ(labelPresses.size(), 3u);
  EXPECT_EQ(labelClicks, 1);
  EXPECT_TRUE(presses.empty());
  EXPECT_EQ(clicks, 0);
}

// As "GAME" closes the title screen over the game window: a click that
// takes its control away, then a press at once on the same spot of what lies
// beneath. Two presses on two receivers are no double click.
TEST_F(MouseTest, PressesOnTwoReceiversAreNoDoubleClick) {
  TLabel label(form);
  label.SetBounds(50, 50, 40, 20);
  // Hiding the label in its own click handler leaves the form as the receiver of the second press
  // at the same spot.
  label.OnClick = [&](TObject*) { label.SetVisible(false); };
  ShowAndExpose(form);
  DoubleClick(form, Qt::LeftButton, QPoint(60, 55));
  EXPECT_FALSE(label.Visible());
  ASSERT_EQ(presses.size(), 1u);
  // Plain ssLeft without ssDouble, and so this press ends in a click of the form.
  EXPECT_EQ(presses[0].shift, ssLeft);
  EXPECT_EQ(clicks, 1);
}

TEST_F(MouseTest, HiddenControlLetsEventsThroughToTheForm) {
  TLabel label(form);
  label.SetBounds(50, 50, 40, 20);
  // Hidden before the form is shown; the point clicked lies within the label's bounds.
  label.SetVisible(false);
  ShowAndExpose(form);
  Click(form, Qt::LeftButton, QPoint(60, 55));
  EXPECT_EQ(presses.size(), 1u);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
