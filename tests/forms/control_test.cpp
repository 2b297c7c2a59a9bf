// Controls: alignment, bevels, labels, pictures, fonts taken from the
// parent, hints, ownership.
#include <QImage>
#include <climits>

#include "forms_test.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"
#include "platform/forms/qt/widgets.h"
#include "platform/forms/system_colors.h"

namespace {

using ControlTest = FormsTest;

// Turns system colours such as clBtnShadow into plain ones first, then takes red from the lowest
// byte, green from the next and blue from the third, the order TColor keeps them in.
QColor Resolved(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
}

// Grabbing renders the widget with its children even if its window was never shown. Pixel (0, 0)
// is the control's own top left corner, wherever it stands in its parent.
QImage Shown(const TControl& control) { return WidgetOf(control)->grab().toImage(); }

QImage Shown(TForm& form) { return WidgetOf(form)->grab().toImage(); }

// Right and Bottom are exclusive: left plus width and top plus height.
void ExpectBounds(const TControl& control, TRect expected) {
  const TRect actual = control.BoundsRect();
  EXPECT_EQ(actual.Left, expected.Left);
  EXPECT_EQ(actual.Top, expected.Top);
  EXPECT_EQ(actual.Right, expected.Right);
  EXPECT_EQ(actual.Bottom, expected.Bottom);
}

// The bar's place is never set, only its alignment and height: its top is 455 - 30 = 425, and 300
// - 30 = 270 once the form shrinks.
TEST_F(ControlTest, BottomBarTakesTheFullWidthAtTheBottomAndFollowsTheClientArea) {
  TForm form;
  form.SetClientWidth(480);
  form.SetClientHeight(455);
  TPanel bar(form);
  bar.SetAlign(alBottom);
  bar.SetHeight(30);
  ExpectBounds(bar, Rect(0, 425, 480, 455));
  form.SetClientHeight(300);
  ExpectBounds(bar, Rect(0, 270, 480, 300));
}

// A hidden control takes part in no alignment, so hiding the bar gives its 30 pixels back to the
// picture of the layout without touching rest itself.
TEST_F(ControlTest, ClientAlignedControlFillsWhatTheBottomBarLeaves) {
  TForm form;
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  TPanel bar(form);
  bar.SetAlign(alBottom);
  bar.SetHeight(30);
  TPanel rest(form);
  rest.SetAlign(alClient);
  ExpectBounds(rest, Rect(0, 0, 200, 70));
  bar.SetVisible(false);
  ExpectBounds(rest, Rect(0, 0, 200, 100));
}

// Each bevel that is not bvNone takes one pixel from each side: 28 x 28 leaves 1 to 27 with one
// bevel and 2 to 26 with two. The expected places are relative to the panel, so its own offset of
// (95, 1) does not appear in them.
TEST_F(ControlTest, ClientAlignedPictureFitsInsideThePanelsBevels) {
  struct Case {
    TBevelCut outer, inner;
    TRect expected;
  };
  for (const Case& c : {Case{bvNone, bvNone, Rect(0, 0, 28, 28)},
                        Case{bvLowered, bvNone, Rect(1, 1, 27, 27)},
                        Case{bvRaised, bvLowered, Rect(2, 2, 26, 26)}}) {
    TForm form;
    TPanel panel(form);
    panel.SetBounds(95, 1, 28, 28);
    panel.SetBevelOuter(c.outer);
    panel.SetBevelInner(c.inner);
    TImage image(panel);
    image.SetAlign(alClient);
    ExpectBounds(image, c.expected);
  }
}

// A raised bevel is light at the top left and dark at the bottom right, a lowered one the reverse.
// An inner bevel without an outer one moves out to the panel's edge, as the second case shows.
TEST_F(ControlTest, BevelsAreDrawnAsClassicThreeDimensionalFrames) {
  const QColor light = Resolved(clBtnHighlight);
  const QColor dark = Resolved(clBtnShadow);
  const QColor face = Resolved(clTeal);
  struct Case {
    TBevelCut outer, inner;
    QColor topLeft, bottomRight, innerTopLeft, innerBottomRight;
  };
  for (const Case& c : {Case{bvNone, bvNone, face, face, face, face},
                        Case{bvNone, bvLowered, dark, light, face, face},
                        Case{bvRaised, bvNone, light, dark, face, face},
                        Case{bvRaised, bvLowered, light, dark, dark, light}}) {
    TForm form;
    TPanel panel(form);
    // At 10 x 8 the outer frame runs from (0, 0) to (9, 7) and the inner one from (1, 1) to (8,
    // 6), so (4, 3) is plain face in each case.
    panel.SetBounds(0, 0, 10, 8);
    panel.SetColor(clTeal);
    panel.SetBevelOuter(c.outer);
    panel.SetBevelInner(c.inner);
    const QImage shown = Shown(panel);
    SCOPED_TRACE(testing::Message() << "outer " << c.outer << ", inner " << c.inner);
    EXPECT_EQ(shown.pixelColor(0, 0), c.topLeft);
    EXPECT_EQ(shown.pixelColor(4, 0), c.topLeft);
    EXPECT_EQ(shown.pixelColor(0, 4), c.topLeft);
    // The bottom and right lines take the corners they meet.
    EXPECT_EQ(shown.pixelColor(9, 0), c.bottomRight);
    EXPECT_EQ(shown.pixelColor(0, 7), c.bottomRight);
    EXPECT_EQ(shown.pixelColor(9, 7), c.bottomRight);
    EXPECT_EQ(shown.pixelColor(1, 1), c.innerTopLeft);
    EXPECT_EQ(shown.pixelColor(8, 6), c.innerBottomRight);
    EXPECT_EQ(shown.pixelColor(4, 3), face);
  }
}

TEST_F(ControlTest, LabelBackgroundIsItsParentsColourItsOwnOrNoneWhenTransparent) {
  TForm form;
  form.SetClientWidth(100);
  form.SetClientHeight(50);
  form.SetColor(clWhite);
  TPanel bar(form);
  bar.SetBounds(0, 0, 100, 30);
  bar.SetBevelOuter(bvNone);
  bar.SetColor(clTeal);
  // Given no colour of its own, so it shows the bar's teal now and blue after the bar changes.
  TLabel onBar(bar);
  onBar.SetBounds(0, 0, 20, 20);
  TLabel coloured(bar);
  coloured.SetBounds(30, 0, 20, 20);
  coloured.SetColor(clRed);
  TLabel transparent(form);
  transparent.SetBounds(60, 35, 20, 10);
  transparent.SetColor(clRed);
  // Transparency wins over the label's own red. The label lies below the bar, which ends at y 30,
  // so the form's white shows through.
  transparent.SetTransparent(true);

  const QImage shown = Shown(form);
  EXPECT_EQ(shown.pixelColor(10, 10), QColor(0, 128, 128));
  EXPECT_EQ(shown.pixelColor(40, 10), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(70, 40), QColor(255, 255, 255));
  // The parent's colour is followed until the label sets its own.
  bar.SetColor(clBlue);
  EXPECT_EQ(Shown(form).pixelColor(10, 10), QColor(0, 0, 255));
}

// The leftmost column holding a pixel of the given colour; -1 if none.
int LeftmostInk(const QImage& image, QColor ink) {
  // Goes column by column, so the first hit is the leftmost. The colour must match exactly: the
  // grey edge pixels of smoothed text do not count.
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixelColor(x, y) == ink) return x;
    }
  }
  return -1;
}

TEST_F(ControlTest, LabelCaptionIsLeftJustifiedOrCentred) {
  TForm form;
  TLabel label(form);
  label.SetBounds(0, 0, 100, 24);
  label.SetColor(clBlack);
  label.SetCaption("I");
  label.Font.SetColor(clWhite);
  label.Font.SetHeight(-20);
  const QColor white(255, 255, 255);
  // The narrow "I" starts near x 0 when left-justified and near the middle of the 100 pixels,
  // about 50, when centred. The ranges leave room for the glyph's width and side bearings.
  EXPECT_LT(LeftmostInk(Shown(label), white), 10);
  label.SetAlignment(taCenter);
  const int centred = LeftmostInk(Shown(label), white);
  EXPECT_GT(centred, 40);
  EXPECT_LT(centred, 55);
}

TEST_F(ControlTest, PanelCaptionIsCentredInItsFont) {
  TForm form;
  TPanel panel(form);
  panel.SetBounds(0, 0, 238, 41);
  panel.SetBevelOuter(bvNone);
  panel.SetColor(clRed);
  panel.SetCaption("I");
  panel.Font.SetColor(clWhite);
  panel.Font.SetHeight(24);
  const QImage shown = Shown(panel);
  // The middle of the 238-pixel panel is at 119; the ink of the "I" has to start close to it.
  const int left = LeftmostInk(shown, QColor(255, 255, 255));
  EXPECT_GT(left, 105);
  EXPECT_LT(left, 125);
}

TEST_F(ControlTest, PictureShowsAtItsOwnSizeOrStretchedWithoutSmoothing) {
  TForm form;
  form.SetColor(clWhite);
  TImage image(form);
  image.SetBounds(0, 0, 8, 8);
  image.Picture.SetSize(2, 2);
  image.Picture.Canvas.SetPixel(0, 0, clRed);
  image.Picture.Canvas.SetPixel(1, 0, clLime);
  image.Picture.Canvas.SetPixel(0, 1, clBlue);
  image.Picture.Canvas.SetPixel(1, 1, clBlack);

  QImage shown = Shown(form);
  // Unstretched, the 2 x 2 picture covers only (0, 0) to (1, 1). From (2, 2) on the form's white
  // shows, though the control itself is 8 x 8.
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(0, 0, 0));
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(255, 255, 255));

  image.SetStretch(true);
  shown = Shown(form);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Stretched to 8 x 8, each picture pixel becomes a 4 x 4 block. Smoothing would blend the
      // colours around x 3 to 4 and y 3 to 4, so each pixel is compared exactly.
      const QColor expected = y < 4 ? (x < 4 ? QColor(255, 0, 0) : QColor(0, 255, 0))
                                    : (x < 4 ? QColor(0, 0, 255) : QColor(0, 0, 0));
      EXPECT_EQ(shown.pixelColor(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(ControlTest, FontIsTheParentsUntilChangedHere) {
  TForm form;
  form.Font.SetHeight(-12);
  TPanel panel(form);
  TLabel follower(panel);
  TLabel own(panel);
  // Changing one property detaches the whole font: own's colour also stops following the form, as
  // the last checks show.
  own.Font.SetHeight(24);
  EXPECT_EQ(follower.Font.Name(), kDefaultFontName);
  EXPECT_EQ(follower.Font.Color(), clWindowText);

  // Set after the controls were made, so the change has to travel from the form through the panel
  // to follower.
  form.Font.SetColor(clYellow);
  EXPECT_EQ(panel.Font.Color(), clYellow);
  EXPECT_EQ(follower.Font.Color(), clYellow);
  EXPECT_EQ(own.Font.Color(), clWindowText);
  EXPECT_EQ(own.Font.Height(), 24);
}

TEST_F(ControlTest, HintShowsOnlyWithShowHint) {
  TForm form;
  TLabel label(form);
  label.SetHint("ゲームを始めます");
  // The hint text alone reaches no tool tip; turning ShowHint on applies the text stored earlier.
  EXPECT_TRUE(WidgetOf(label)->toolTip().isEmpty());
  label.SetShowHint(true);
  EXPECT_EQ(WidgetOf(label)->toolTip(), QString::fromUtf8("ゲームを始めます"));
}

TEST_F(ControlTest, PlaceAndSizeStayWithinWindowCoordinates) {
  TForm form;
  TLabel label(form);
  // The place is held within plus or minus kMaxCoordinate and the size between 0 and
  // kMaxCoordinate. A width of -5 becomes 0, so right equals left; bottom is top plus height,
  // kMaxCoordinate twice.
  label.SetBounds(INT_MIN, INT_MAX, -5, INT_MAX);
  ExpectBounds(label, Rect(-kMaxCoordinate, kMaxCoordinate, -kMaxCoordinate, 2 * kMaxCoordinate));
  EXPECT_EQ(label.Width(), 0);
  EXPECT_EQ(label.Height(), kMaxCoordinate);
}

TEST_F(ControlTest, ParentDestroysTheControlsItStillHolds) {
  TForm form;
  form.SetClientWidth(100);
  form.SetClientHeight(100);
  // Made with new so that it can be destroyed while the form lives on. A control that is deleted
  // has to leave its parent, or the form would destroy it a second time.
  auto* panel = new TPanel(form);
  panel->SetBounds(10, 10, 20, 20);
  new TLabel(*panel);
  delete panel;  // its label with it
  form.Canvas.Brush.Color = clRed;
  form.Canvas.FillRect(Rect(0, 0, 100, 100));
  // (15, 15) lay under the panel. Reading red there shows that the panel's clip hole went with it.
  EXPECT_EQ(form.Canvas.Pixel(15, 15), clRed);
  new TLabel(form);  // the form destroys it
}

}  // namespace
