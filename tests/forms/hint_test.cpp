// Hints: shown once the pointer has rested 500 ms on a control, hidden
// 2,500 ms later (Qt's own timing is about 0.7 s and 10 s).
#include <QElapsedTimer>
#include <QStyle>
#include <QToolTip>

#include "forms_test.h"
#include "platform/forms/label.h"
#include "platform/forms/qt/widgets.h"

namespace {

using HintTest = FormsTest;

TEST_F(HintTest, PauseBeforeAHintIsHalfASecond) {
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

TEST_F(HintTest, HintShowsAfterTheRestAndHidesTwoAndAHalfSecondsLater) {
  TForm form;
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  TLabel label(form);
  label.SetBounds(50, 30, 60, 20);
  label.SetHint("a hint");
  label.SetShowHint(true);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));

  QElapsedTimer clock;
  Move(form, QPoint(60, 40));
  clock.start();
  ASSERT_TRUE(WaitFor([] { return QToolTip::isVisible(); }));
  const qint64 shownAt = clock.elapsed();
  EXPECT_EQ(QToolTip::text(), QStringLiteral("a hint"));
  // The pause is the style's (above); here only that there is one, as
  // polling sees it a few milliseconds either way.
  EXPECT_GE(shownAt, 400);
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 8000));
  const qint64 shownFor = clock.elapsed() - shownAt;
  EXPECT_GE(shownFor, 2000);
  EXPECT_LT(shownFor, 5000);  // well short of Qt's own ten seconds
  form.Hide();
}

}  // namespace
