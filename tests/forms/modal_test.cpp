// Showing a form modally: timers keep running, other windows take no
// input, the form hides when it closes and the result comes back.
#include <QTimer>

#include "forms_test.h"
#include "platform/forms/qt/widgets.h"
#include "platform/forms/timer.h"

namespace {

// A 100 x 100 dialog.
class ModalTest : public FormsTest {
 protected:
  ModalTest() {
    dialog.SetClientWidth(100);
    dialog.SetClientHeight(100);
  }

  // Declared in the fixture, the dialog outlives the timers and handlers that each test makes
  // around it.
  TForm dialog;
};

TEST_F(ModalTest, OtherTimersKeepRunningAndTheResultSetEndsTheShowing) {
  TTimer game;
  game.SetInterval(2);
  int gameTicks = 0;
  game.OnTimer = [&](TObject*) { ++gameTicks; };
  TTimer closer;
  closer.SetInterval(1);
  bool shownDuringTicks = true;
  closer.OnTimer = [&](TObject*) {
    shownDuringTicks = shownDuringTicks && dialog.Visible();
    // Only this line ends the showing, and it waits for five ticks of the other timer, so
    // ShowModal returns only if both timers run while it blocks.
    if (gameTicks >= 5) dialog.SetModalResult(mrOk);
  };

  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_GE(gameTicks, 5);
  EXPECT_TRUE(shownDuringTicks);
  EXPECT_FALSE(dialog.Visible());
  // The result stays readable after the form has hidden.
  EXPECT_EQ(dialog.ModalResult(), mrOk);
}

TEST_F(ModalTest, CloseBoxAndCloseBothGiveCancel) {
  int closes = 0;
  dialog.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  // ShowModal blocks, so the closing is queued beforehand and runs once events are handled. This
  // one goes through the widget, as the close box does; the second calls the form.
  QTimer::singleShot(0, [&] { WidgetOf(dialog)->close(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_FALSE(dialog.Visible());
  QTimer::singleShot(0, [&] { dialog.Close(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(closes, 2);
}

TEST_F(ModalTest, OnCloseCanKeepTheDialogOpen) {
  int closes = 0;
  bool visibleAfterRefusal = false;
  dialog.OnClose = [&](TObject*, TCloseAction& action) {
    // The first close is refused, and the queued call then finds the dialog still up and ends it
    // with mrOk. That ending asks OnClose again, which makes two calls in all.
    if (++closes == 1) {
      action = caNone;
      QTimer::singleShot(0, [&] {
        visibleAfterRefusal = dialog.Visible();
        dialog.SetModalResult(mrOk);
      });
    }
  };
  QTimer::singleShot(0, [&] { dialog.Close(); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(closes, 2);
  EXPECT_TRUE(visibleAfterRefusal);
}

TEST_F(ModalTest, OtherWindowsTakeNoInputWhileItIsShown) {
  TForm game;
  game.SetClientWidth(100);
  game.SetClientHeight(100);
  int gamePresses = 0;
  game.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++gamePresses; };
  ShowAndExpose(game);
  int dialogPresses = 0;
  dialog.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++dialogPresses; };

  QTimer::singleShot(0, [&] {
    // The game window gets its click first, while the dialog still holds the input; setting the
    // result before it would end the showing.
    Click(game, Qt::LeftButton, QPoint(50, 50));
    Click(dialog, Qt::LeftButton, QPoint(50, 50));
    dialog.SetModalResult(mrOk);
  });
  dialog.ShowModal();
  EXPECT_EQ(gamePresses, 0);
  EXPECT_EQ(dialogPresses, 1);

  // The same click now arrives, which shows that the handler worked and the zero above was due to
  // the modal showing.
  Click(game, Qt::LeftButton, QPoint(50, 50));
  EXPECT_EQ(gamePresses, 1);
}

TEST_F(ModalTest, DialogIsHiddenNotDestroyedAndCanBeShownAgain) {
  TForm help;
  help.SetCaption("Orvel Help");
  TTimer closer;
  closer.SetInterval(1);
  // One timer serves all three showings: with both forms up it closes the dialog and gives help
  // its result in the same tick, and in the last showing only help is visible.
  closer.OnTimer = [&](TObject*) {
    if (dialog.Visible()) dialog.Close();
    if (help.Visible()) help.SetModalResult(mrOk);
  };
  // A dialog opened from a modal dialog stays in front of it and closes in turn.
  const QWindow* helpOver = nullptr;
  help.OnActivate = [&](TObject*) { helpOver = WindowOf(help)->transientParent(); };
  // Opening help from the dialog's activation nests one modal loop in the other, so the dialog's
  // ShowModal cannot return before help's has.
  dialog.OnActivate = [&](TObject*) { EXPECT_EQ(help.ShowModal(), mrOk); };
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  // Checked before help is shown by itself, because that activation writes helpOver again.
  EXPECT_EQ(helpOver, WindowOf(dialog));
  EXPECT_EQ(help.ShowModal(), mrOk);
  EXPECT_EQ(WidgetOf(help)->windowTitle(), QString::fromUtf8("Orvel Help"));
}

}  // namespace
