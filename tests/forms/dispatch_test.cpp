// A handler that throws is reported once, and the program goes on with the
// next event.
#include <stdexcept>

#include "forms_test.h"
#include "platform/forms/timer.h"
#include "platform/rtl/exception.h"

namespace {

using DispatchTest = FormsTest;

TEST_F(DispatchTest, ThrowingClickIsReportedOnceAndTheNextClickIsHandled) {
  TForm form;
  form.SetClientWidth(100);
  form.SetClientHeight(100);
  int clicks = 0;
  form.OnClick = [&](TObject*) {
    // Counts before it throws, so the failing first click is included in the 2 expected below.
    if (++clicks == 1) throw EFOpenError("ﾌｧｲﾙ C:\\Orvel.bmp は開けません");
  };
  ShowAndExpose(form);

  Click(form, Qt::LeftButton, QPoint(10, 10));
  // An assertion that ends the test, since reports[0] must not be read from an empty list.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "ﾌｧｲﾙ C:\\Orvel.bmp は開けません");

  Click(form, Qt::LeftButton, QPoint(20, 20));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(DispatchTest, ThrowingTickIsReportedAndLaterTicksRun) {
  TTimer timer;
  timer.SetInterval(1);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) {
    if (++ticks == 1) throw std::runtime_error("first tick");
  };
  // Two ticks after the failing one show that the timer keeps running; the single report shows
  // that they did not fail.
  ASSERT_TRUE(WaitFor([&] { return ticks >= 3; }));
  EXPECT_EQ(reports, std::vector<std::string>{"first tick"});
}

// The press and its click are separate handlers: the exception leaves OnMouseDown, yet the release
// that follows must still complete the click.
TEST_F(DispatchTest, ThrowingMouseDownIsReportedOnceAndItsClickStillComes) {
  TForm form;
  form.SetClientWidth(100);
  form.SetClientHeight(100);
  int clicks = 0;
  form.OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {
    throw Exception("press");
  };
  form.OnClick = [&](TObject*) { ++clicks; };
  ShowAndExpose(form);

  Click(form, Qt::LeftButton, QPoint(10, 10));
  EXPECT_EQ(reports, std::vector<std::string>{"press"});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
