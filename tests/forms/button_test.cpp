// The push button: what presses it, the result it gives its form, and the
// keys that close no form.
#include <QPushButton>
#include <stdexcept>

#include "forms_test.h"
#include "platform/forms/button.h"
#include "platform/forms/memo.h"
#include "platform/forms/panel.h"

namespace {

// A 200 x 100 dialog with "OK", its default button giving mrOk, then a
// second button "Other" without a result.
class ButtonTest : public FormsTest {
 protected:
  // Both buttons are children of the dialog. ok is made first, so a showing opens with the focus
  // on it, and keys reach it without a test setting the focus.
  ButtonTest() : ok(dialog), other(dialog) {
    dialog.SetClientWidth(200);
    dialog.SetClientHeight(100);
    ok.SetBounds(10, 60, 64, 33);
    ok.SetCaption("OK");
    ok.SetDefault(true);
    ok.SetModalResult(mrOk);
    ok.OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, &ok);
      ++okClicks;
    };
    other.SetBounds(100, 60, 64, 33);
    other.SetCaption("Other");
    other.OnClick = [this](TObject*) { ++otherClicks; };
  }

  // Declared before the buttons, so it exists when they take it as parent and is destroyed after
  // them.
  TForm dialog;
  TButton ok;
  TButton other;
  int okClicks = 0;
  int otherClicks = 0;
};

TEST_F(ButtonTest, DefaultButtonEndsTheModalShowingWithItsResult) {
  struct Case {
    const char* how;
    std::function<void()> press;
  };
  // The cases share one dialog, each in its own modal showing. The click at (40, 75) falls in ok,
  // which covers x 10 to 73 and y 60 to 92.
  const Case cases[] = {
      {"click", [this] { Click(dialog, Qt::LeftButton, QPoint(40, 75)); }},
      {"Enter on it", [this] { Key(dialog, Qt::Key_Return); }},
      {"keypad Enter on it", [this] { Key(dialog, Qt::Key_Enter); }},
      {"space on it", [this] { Key(dialog, Qt::Key_Space); }},
      {"Enter on another button",
       [this] {
         // Enter goes to the default button even while other has the focus; otherClicks must still
         // be 0 after the loop.
         Face(other)->setFocus();
         Key(dialog, Qt::Key_Return);
       }},
      {"Enter with no focus",
       [this] {
         // Opening has put the focus back on ok, so clearing it there leaves neither button
         // focused.
         Face(ok)->clearFocus();
         Key(dialog, Qt::Key_Return);
       }},
  };
  for (const Case& c : cases) {
    okClicks = 0;
    EXPECT_EQ(ShowModalWhile(dialog, c.press), mrOk) << c.how;
    EXPECT_EQ(okClicks, 1) << c.how;
    EXPECT_FALSE(dialog.Visible()) << c.how;
  }
  EXPECT_EQ(otherClicks, 0);
}

TEST_F(ButtonTest, ButtonWithoutAResultRunsItsClickAndLeavesTheFormOpen) {
  bool shownAfterPresses = false;
  const TModalResult result = ShowModalWhile(dialog, [&] {
    Click(dialog, Qt::LeftButton, QPoint(130, 75));
    Face(other)->setFocus();
    Key(dialog, Qt::Key_Space);
    // Read while the dialog is still up: ShowModalWhile then finds the result still mrNone and
    // closes the form, which gives mrCancel.
    shownAfterPresses = dialog.Visible() && dialog.ModalResult() == mrNone;
  });
  EXPECT_EQ(otherClicks, 2);
  EXPECT_TRUE(shownAfterPresses);
  EXPECT_EQ(result, mrCancel);
}

TEST_F(ButtonTest, ButtonInAPanelGivesItsResultToTheForm) {
  TPanel panel(dialog);
  panel.SetBounds(0, 0, 200, 50);
  TButton inPanel(panel);
  inPanel.SetBounds(10, 10, 64, 30);
  // Differs from the mrCancel of a plain close and from the default button's mrOk, so it can only
  // have come from this button.
  inPanel.SetModalResult(mrCancel + 5);
  EXPECT_EQ(ShowModalWhile(dialog, [&] { Click(dialog, Qt::LeftButton, QPoint(40, 25)); }),
            mrCancel + 5);
}

TEST_F(ButtonTest, FailingClickIsReportedAndTheResultStillGiven) {
  // Replaces the counting handler. The exception ends up in reports, and the press must still go
  // on to set mrOk.
  ok.OnClick = [](TObject*) { throw std::runtime_error("ボタン"); };
  EXPECT_EQ(ShowModalWhile(dialog, [&] { Key(dialog, Qt::Key_Space); }), mrOk);
  EXPECT_EQ(reports, std::vector<std::string>{"ボタン"});
}

TEST_F(ButtonTest, EscapeClosesNoFormWhateverHasTheFocus) {
  TMemo memo(dialog);
  memo.SetBounds(10, 10, 180, 40);
  int closes = 0;
  dialog.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  for (const TControl* focused : {static_cast<const TControl*>(&memo), static_cast<const TControl*>(&ok)}) {
    bool shownAfterEscape = false;
    closes = 0;
    const TModalResult result = ShowModalWhile(dialog, [&] {
      Face(*focused)->setFocus();
      Key(dialog, Qt::Key_Escape);
      // Lets a close that the key might have queued run before the state is read.
      QCoreApplication::processEvents();
      shownAfterEscape = dialog.Visible() && dialog.ModalResult() == mrNone && closes == 0;
      // Ends the showing with a result of its own, so ShowModalWhile does not call Close and the
      // expected mrOk cannot come from Escape.
      dialog.SetModalResult(mrOk);
    });
    EXPECT_TRUE(shownAfterEscape);
    EXPECT_EQ(result, mrOk);
  }
  EXPECT_EQ(okClicks, 0);
  EXPECT_EQ(memo.Text(), "");
}

TEST_F(ButtonTest, ShowsItsCaptionInItsFont) {
  ok.Font.SetHeight(-20);
  const auto* face = static_cast<const QPushButton*>(Face(ok));
  EXPECT_EQ(face->text(), QStringLiteral("OK"));
  EXPECT_EQ(QFontInfo(face->font()).pixelSize(), 20);
  ok.SetCaption("決定");
  EXPECT_EQ(face->text(), QString::fromUtf8("決定"));
}

}  // namespace
