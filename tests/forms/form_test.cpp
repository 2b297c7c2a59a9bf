// The form: exact client size, the activation rule, the keyboard focus on
// opening, the window surface and its clip holes, closing.
#include <QImage>
#include <QTimer>

#include "forms_test.h"
#include "platform/forms/button.h"
#include "platform/forms/label.h"
#include "platform/forms/memo.h"
#include "platform/forms/panel.h"
#include "platform/forms/qt/widgets.h"

namespace {

using FormTest = FormsTest;

// The size set is that of the client area without the frame, whichever border is used, and the
// form's canvas has the same size.
TEST_F(FormTest, ClientAreaHasExactlyTheSizeSet) {
  for (TFormBorderStyle border : {bsSizeable, bsDialog}) {
    TForm form;
    form.SetBorderStyle(border);
    form.SetClientWidth(480);
    form.SetClientHeight(455);
    ShowAndExpose(form);
    EXPECT_EQ(WidgetOf(form)->size(), QSize(480, 455)) << border;
    EXPECT_EQ(form.Canvas.Width(), 480);
    EXPECT_EQ(form.Canvas.Height(), 455);
  }
}

TEST_F(FormTest, DialogBorderIsFixedWithACloseBoxOnly) {
  TForm form;
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  form.SetBorderStyle(bsDialog);
  const QWidget* window = WidgetOf(form);
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window->minimumSize(), QSize(200, 100));
  EXPECT_EQ(window->maximumSize(), QSize(200, 100));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(FormTest, ActivateIsRaisedOnceAlsoAcrossAModalDialogAndHiding) {
  TForm form;
  TForm dialog;
  int activations = 0;
  int dialogActivations = 0;
  dialog.OnActivate = [&](TObject* sender) {
    EXPECT_EQ(sender, &dialog);
    ++dialogActivations;
    // Queued instead of called here, so that the close comes after this handler has returned and
    // is handled by the events of the modal showing.
    QTimer::singleShot(0, [&] { dialog.Close(); });
  };
  form.OnActivate = [&](TObject* sender) {
    EXPECT_EQ(sender, &form);
    // The activation may show another form modally.
    if (++activations == 1) {
      // Runs inside form.Show(), which therefore returns only after the dialog has closed. Both
      // counters are already up to date when it does.
      EXPECT_EQ(dialog.ShowModal(), mrCancel);
    }
  };

  form.Show();
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(dialogActivations, 1);
  EXPECT_TRUE(form.Visible());

  dialog.OnActivate = nullptr;
  // The handler that closed the dialog is gone, so the close is queued before ShowModal starts to
  // wait.
  QTimer::singleShot(0, [&] { dialog.Close(); });
  dialog.ShowModal();
  form.Hide();
  form.Show();
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(dialogActivations, 1);
}

// The focus goes to the first control, in creation order, that takes it
// from the keyboard: labels and hidden controls take none, a control in a
// panel counts where it was made.
TEST_F(FormTest, OpeningGivesTheFocusToTheFirstControlThatTakesIt) {
  TForm form;
  TLabel label(form);
  label.SetBounds(0, 0, 50, 20);
  TButton hidden(form);
  hidden.SetVisible(false);
  TPanel panel(form);
  panel.SetBounds(0, 100, 200, 100);
  // Made before memo, so it comes first although its panel lies lower on the form.
  TButton inPanel(panel);
  inPanel.SetBounds(10, 10, 60, 30);
  TMemo memo(form);
  memo.SetBounds(0, 30, 100, 60);
  TButton button(form);
  button.SetBounds(120, 30, 60, 30);

  ShowAndExpose(form);
  EXPECT_EQ(WidgetOf(form)->focusWidget(), Face(inPanel));
  // Moves the focus away before hiding, to show that opening chooses afresh and does not restore
  // the last focus.
  Face(button)->setFocus();
  form.Hide();
  form.Show();
  EXPECT_EQ(WidgetOf(form)->focusWidget(), Face(inPanel));
  form.Hide();

  inPanel.SetVisible(false);
  // Filled in during the showing, because the form is closed again by the time ShowModalWhile
  // returns. With inPanel hidden, memo is next in creation order.
  QWidget* focusedInModal = nullptr;
  ShowModalWhile(form, [&] { focusedInModal = WidgetOf(form)->focusWidget(); });
  EXPECT_EQ(focusedInModal, Face(memo));
}

// A 100 x 100 white form with a 20 x 20 panel at (10, 10).
class SurfaceTest : public FormsTest {
 protected:
  SurfaceTest() : panel(form) {
    form.SetClientWidth(100);
    form.SetClientHeight(100);
    form.SetColor(clWhite);
    panel.SetBounds(10, 10, 20, 20);
  }

  // Covers the whole client area, so a pixel that is not red afterwards was kept from the drawing
  // by a clip hole.
  void FillRed() {
    form.Canvas.Brush.Color = clRed;
    form.Canvas.FillRect(Rect(0, 0, 100, 100));
  }
  // Reads the surface's memory directly, so it also sees pixels under a control, where
  // Canvas.Pixel gives CLR_INVALID.
  TColor SurfacePixel(int x, int y) const { return ToColor(form.Canvas.Target().Row(y)[x]); }

  TForm form;
  TPanel panel;
};

// The panel covers 10 to 29 in both directions: (29, 29) is its last pixel and keeps the form's
// white, while (30, 30) is already outside and turns red.
TEST_F(SurfaceTest, DrawingLeavesAVisibleControlAloneAndReachesItOnceHidden) {
  FillRed();
  EXPECT_EQ(SurfacePixel(5, 5), clRed);
  EXPECT_EQ(SurfacePixel(15, 15), clWhite);
  EXPECT_EQ(SurfacePixel(29, 29), clWhite);
  EXPECT_EQ(SurfacePixel(30, 30), clRed);
  EXPECT_EQ(form.Canvas.Pixel(15, 15), CLR_INVALID);
  EXPECT_EQ(form.Canvas.Pixel(5, 5), clRed);

  panel.SetVisible(false);
  FillRed();
  EXPECT_EQ(SurfacePixel(15, 15), clRed);
  EXPECT_EQ(form.Canvas.Pixel(15, 15), clRed);
}

TEST_F(SurfaceTest, ClipHolesFollowTheControlsPlace) {
  // Moving the panel closes the hole at its old place and opens one from (50, 60) to (59, 69).
  panel.SetBounds(50, 60, 10, 10);
  FillRed();
  EXPECT_EQ(SurfacePixel(15, 15), clRed);
  EXPECT_EQ(SurfacePixel(55, 65), clWhite);
  EXPECT_EQ(form.Canvas.Pixel(55, 65), CLR_INVALID);
}

TEST_F(SurfaceTest, ControlsInsideAPanelAddNoHoles) {
  TLabel label(panel);
  // In form coordinates the label would reach from (25, 25) to (54, 54). (40, 40) lies in that
  // range but outside the panel, so the form can draw there.
  label.SetBounds(15, 15, 30, 30);  // sticks out of the panel, which cuts it off
  FillRed();
  EXPECT_EQ(SurfacePixel(40, 40), clRed);
}

TEST_F(SurfaceTest, WindowShowsTheSurfaceAndTheControlsOverIt) {
  panel.SetColor(clBlue);
  panel.SetBevelOuter(bvNone);
  ShowAndExpose(form);
  FillRed();
  form.Canvas.SetPixel(70, 80, clLime);
  // The grab combines both layers: the surface where no control stands, and the panel's blue at
  // (15, 15), where the red fill was clipped.
  const QImage shown = WidgetOf(form)->grab().toImage();
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(70, 80), QColor(0, 255, 0));
  EXPECT_EQ(shown.pixelColor(15, 15), QColor(0, 0, 255));
}

TEST_F(SurfaceTest, ColourFillsTheSurfaceAndGrowingKeepsWhatWasDrawn) {
  form.SetColor(clTeal);
  EXPECT_EQ(form.Canvas.Pixel(0, 0), clTeal);
  form.Canvas.SetPixel(99, 99, clYellow);
  // Growing adds a strip 20 wide on the right and one 10 high at the bottom, filled with the
  // form's colour. The checks take a pixel from each strip and the corner where they meet, and the
  // yellow one from the old area.
  form.SetClientWidth(120);
  form.SetClientHeight(110);
  EXPECT_EQ(form.Canvas.Pixel(99, 99), clYellow);
  EXPECT_EQ(form.Canvas.Pixel(119, 50), clTeal);
  EXPECT_EQ(form.Canvas.Pixel(50, 109), clTeal);
  EXPECT_EQ(form.Canvas.Pixel(119, 109), clTeal);
}

TEST_F(FormTest, ClosingAnOrdinaryFormRunsOnCloseAndHidesItUnlessKeptOpen) {
  TForm form;
  int closes = 0;
  // Captured by reference, so the test can change the handler's answer between closings. The
  // action arrives as caHide, and answering caNone keeps the form open.
  TCloseAction answer = caNone;
  form.OnClose = [&](TObject* sender, TCloseAction& action) {
    EXPECT_EQ(sender, &form);
    EXPECT_EQ(action, caHide);
    ++closes;
    action = answer;
  };
  ShowAndExpose(form);

  form.Close();
  EXPECT_TRUE(form.Visible());
  answer = caHide;
  WidgetOf(form)->close();  // the close box
  EXPECT_FALSE(form.Visible());
  // Close() and the window's own close both go through OnClose, once each, including the one that
  // was refused.
  EXPECT_EQ(closes, 2);
}

TEST_F(FormTest, CursorAndCaptionReachTheWindow) {
  TForm form;
  form.SetCaption("Orvel ver1.1");
  form.SetCursor(crCross);
  EXPECT_EQ(WidgetOf(form)->windowTitle(), QString::fromUtf8("Orvel ver1.1"));
  EXPECT_EQ(WidgetOf(form)->cursor().shape(), Qt::CrossCursor);
  // crDefault brings back the arrow; it does not leave the last cursor in place.
  form.SetCursor(crDefault);
  EXPECT_EQ(WidgetOf(form)->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
