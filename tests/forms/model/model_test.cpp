// The forms' rules on a host that shows nothing: which object mouse input
// reaches and what it raises, the full-screen margin, the zoom keys, what
// of a window a change shows, the faces fonts ask for, modal showings and
// what the controls paint. Whatever host the forms run on gets these.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/font_face.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"
#include "platform/forms/region.h"
#include "platform/lang/language.h"
#include "tests/forms/model/fake_host.h"

namespace {

// One recorded mouse event, with its position in the pixels of the object that received it. The
// defaulted comparison lets a test check a whole sequence, order included.
struct Down {
  TObject* sender;
  TShiftState shift;
  int x, y;
  bool operator==(const Down&) const = default;
};

// Builds left button input, or a move without a button. Any bit in held counts as a button being
// held, so a shift key is passed together with ssLeft. A release keeps the default of zero, since
// the button is already up.
MouseInput At(MouseAction action, double x, double y, TShiftState held = 0) {
  MouseInput input;
  input.action = action;
  if (action != MouseAction::Move) input.button = mbLeft;
  input.held = held;
  input.anyButtonHeld = held != 0;
  input.x = x;
  input.y = y;
  return input;
}

// A 100 x 60 form with a label at (10, 10), 30 x 20, recording presses and clicks.
class ModelTest : public ::testing::Test {
 protected:
  ModelTest() {
    form.SetClientWidth(100);
    form.SetClientHeight(60);
    label = new TLabel(form);
    label->SetBounds(10, 10, 30, 20);
    form.OnMouseDown = [this](TObject* s, TMouseButton, TShiftState shift, int x, int y) {
      downs.push_back({s, shift, x, y});
    };
    // Form and label share their handlers, so only the recorded sender tells which of them got the
    // input.
    label->OnMouseDown = form.OnMouseDown;
    form.OnClick = [this](TObject* s) { clicks.push_back(s); };
    label->OnClick = form.OnClick;
  }

  TForm form;
  TLabel* label;
  std::vector<Down> downs;
  std::vector<TObject*> clicks;
};

TEST_F(ModelTest, PressesAreInTheReceiversPixelsAndAReleaseInsideClicks) {
  form.SetZoom(2);
  EXPECT_EQ(Window(form).Width(), 200);
  EXPECT_EQ(Window(form).Height(), 120);
  // Bounds reach the peer in window pixels: 10 to 40 across and 10 to 30 down become 20 to 80 and
  // 20 to 60 at zoom 2.
  const TRect labelInWindow = Control(*label).bounds;
  EXPECT_EQ(labelInWindow.Left, 20);
  EXPECT_EQ(labelInWindow.Top, 20);
  EXPECT_EQ(labelInWindow.Right, 80);
  EXPECT_EQ(labelInWindow.Bottom, 60);

  // Of the five presses below only the first ends in a click. Two others are released outside
  // their object, and two are double presses whose release must not click a second time.
  WindowInput& window = Window(form).input;
  window.Mouse(At(MouseAction::Press, 41.9, 7.5, ssLeft));  // (41.9 / 2, 7.5 / 2) rounded down
  window.Mouse(At(MouseAction::Release, 199.5, 119.5));     // the last pixel, (99, 59)
  window.Mouse(At(MouseAction::DoublePress, 41, 7, ssLeft));
  window.Mouse(At(MouseAction::Release, 41, 7));            // the double press clicks not
  window.Mouse(At(MouseAction::Press, 3, 3, ssLeft));
  // 200 / 2 = 100 is one past the form's last column, 99.
  window.Mouse(At(MouseAction::Release, 200, 60));          // outside: x 100
  ControlInput& onLabel = Control(*label).input;
  // A double press after a press on another object is a plain press.
  onLabel.Mouse(At(MouseAction::DoublePress, 5, 59, ssLeft | ssShift));  // the label's (2, 29)
  // -0.5 / 2 has to round down to -1; cutting off the fraction would give 0, which is inside the
  // label.
  onLabel.Mouse(At(MouseAction::Release, -0.5, 5));                      // x -1: outside
  // The label had the previous press too, so this one keeps its ssDouble, unlike the one two lines
  // up.
  onLabel.Mouse(At(MouseAction::DoublePress, 5, 5, ssLeft));
  onLabel.Mouse(At(MouseAction::Release, 5, 5));
  form.SetZoom(1);

  const std::vector<Down> wanted = {{&form, ssLeft, 20, 3},
                                    {&form, ssLeft | ssDouble, 20, 3},
                                    {&form, ssLeft, 1, 1},
                                    {label, ssLeft | ssShift, 2, 29},
                                    {label, ssLeft | ssDouble, 2, 2}};
  EXPECT_EQ(downs, wanted);
  EXPECT_EQ(clicks, std::vector<TObject*>{&form});
}

// The margin belongs to the window but not to the form's client area, so input there is dropped
// unless a press that began on the client is still held.
TEST_F(ModelTest, TheFullScreenMarginReachesTheFormOnlyWhileAPressOnTheClientIsHeld) {
  form.SetFullScreen(true);
  // The screen is 1000 x 800: zoom min(1000 / 100, 800 / 60) = 10, the
  // picture 1000 x 600 with 100 pixels of margin above and below.
  std::vector<Down> moves;
  form.OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) { moves.push_back({&form, shift, x, y}); };
  WindowInput& window = Window(form).input;
  window.Mouse(At(MouseAction::Move, 5, 50));                   // margin, nothing held
  // At y 99.9 the press is still in the margin and starts nothing; at y 100 the next one hits the
  // client's first row.
  window.Mouse(At(MouseAction::Press, 5, 99.9, ssLeft));        // margin
  window.Mouse(At(MouseAction::Press, 19, 100, ssLeft));        // client (1, 0)
  // The held press keeps the form receiving moves, and the position may leave the client: (50 -
  // 100) / 10 = -5.
  window.Mouse(At(MouseAction::Move, 5, 50, ssLeft));           // dragged out: (0, -5)
  window.Mouse(At(MouseAction::Release, 5, 50));                // outside the client: no click
  window.Mouse(At(MouseAction::Move, 5, 50));                   // margin again
  // (699 - 100) / 10 = 59.9, rounded down to the last row, 59.
  window.Mouse(At(MouseAction::Move, 999, 699));                // client (99, 59)
  form.SetFullScreen(false);

  EXPECT_EQ(downs, (std::vector<Down>{{&form, ssLeft, 1, 0}}));
  EXPECT_EQ(moves, (std::vector<Down>{{&form, ssLeft, 0, -5}, {&form, 0, 99, 59}}));
  EXPECT_TRUE(clicks.empty());
  // Leaving full screen brings back the earlier zoom and with it the window's 100 pixels of width.
  EXPECT_EQ(form.Zoom(), 1);
  EXPECT_EQ(Window(form).Width(), 100);
}

TEST_F(ModelTest, TheZoomKeysGoFromOneToTheLargestThatFitsTheScreen) {
  // The main form is 320 x 240 and the screen's work area 1000 x 760: at
  // most min(1000 / 320, 760 / 240) = 3.
  struct Case {
    WindowKey key;
    bool taken;
    int zoom;
  };
  // The cases run in order, each from the zoom the one before it left. At 3 another Plus is still
  // taken though nothing grows; a key without Ctrl, or with a further modifier, is not taken. The
  // last cases bring the zoom back to 1 for the tests that follow.
  const Case cases[] = {
      {{.key = WindowKey::Plus, .ctrl = true}, true, 2},
      {{.key = WindowKey::Equal, .ctrl = true}, true, 3},
      {{.key = WindowKey::Plus, .ctrl = true}, true, 3},
      {{.key = WindowKey::Plus, .ctrl = true, .alt = true}, false, 3},
      {{.key = WindowKey::Minus}, false, 3},
      {{.key = WindowKey::Minus, .ctrl = true}, true, 2},
      {{.key = WindowKey::Zero, .ctrl = true, .otherModifier = true}, false, 2},
      {{.key = WindowKey::Zero, .ctrl = true}, true, 1},
      {{.key = WindowKey::Other, .ctrl = true}, false, 1},
  };
  // The keys go to the fixture's form, but the main form's width is what is checked, because the
  // zoom belongs to the whole application.
  const FakeWindow& main = Window(*Application->MainForm());
  for (const Case& c : cases) {
    EXPECT_EQ(Window(form).input.Key(c.key), c.taken) << c.key.key;
    EXPECT_EQ(Application->Zoom(), c.zoom) << c.key.key;
    EXPECT_EQ(main.Width(), 320 * c.zoom) << c.key.key;
  }
}

// The search follows the order of creation, goes into panels and passes over what is hidden.
TEST_F(ModelTest, EnterPressesTheFirstDefaultButtonShownWhateverHasTheFocus) {
  auto* hidden = new TPanel(form);
  auto* inHidden = new TButton(*hidden);
  auto* panel = new TPanel(form);
  auto* inPanel = new TButton(*panel);
  auto* later = new TButton(form);
  std::vector<TObject*> pressed;
  for (TButton* button : {inHidden, inPanel, later}) {
    button->SetDefault(true);
    button->OnClick = [&pressed](TObject* sender) { pressed.push_back(sender); };
  }
  // Hiding the panel is enough to rule out its button, which would otherwise come first.
  hidden->SetVisible(false);
  WindowInput& window = Window(form).input;
  EXPECT_TRUE(window.Key({.key = WindowKey::Return}));
  EXPECT_TRUE(window.Key({.key = WindowKey::Enter, .controlFocused = true, .ctrl = true}));
  // With a control focused the zoom keys are left to that control, while Return and Enter still
  // press the default button.
  EXPECT_FALSE(window.Key({.key = WindowKey::Plus, .controlFocused = true, .ctrl = true}));  // no zoom
  // With this button no longer a default one, the next in order, later, gets the key.
  inPanel->SetDefault(false);
  EXPECT_TRUE(window.Key({.key = WindowKey::Return, .controlFocused = true}));
  EXPECT_EQ(pressed, (std::vector<TObject*>{inPanel, inPanel, later}));
  later->SetDefault(false);
  // With no default button left the form does not take the key.
  EXPECT_FALSE(window.Key({.key = WindowKey::Return}));
  EXPECT_EQ(Application->Zoom(), 1);
}

TEST_F(ModelTest, AChangeShowsWhatTheCanvasTouchedLessTheVisibleControls) {
  form.SetZoom(2);
  form.Show();
  // Drops whatever the zoom and the showing reported, so that only the fill below is counted.
  Window(form).shown.clear();
  form.Canvas.Brush.Color = clRed;
  form.Canvas.FillRect(Rect(0, 0, 50, 40));
  // Drawing only marks the canvas as changed; this call passes the changes on to the windows, here
  // as a single region.
  ShowAllCanvasChanges();
  // (0, 0)-(100, 80) in the window, less the label's (20, 20)-(80, 60).
  ASSERT_EQ(Window(form).shown.size(), 1u);
  std::vector<TRect> shown = Window(form).shown[0];
  // The order in which a region lists its rectangles is not part of the rule, so they are sorted
  // from top to bottom and left to right before comparing.
  auto order = [](const TRect& a, const TRect& b) {
    return std::tie(a.Top, a.Left, a.Bottom, a.Right) < std::tie(b.Top, b.Left, b.Bottom, b.Right);
  };
  std::sort(shown.begin(), shown.end(), order);
  // The strips above and below the label span the full width of 100, and the two beside it fill
  // the rows from 20 to 60.
  const TRect wanted[] = {Rect(0, 0, 100, 20), Rect(0, 20, 20, 60), Rect(80, 20, 100, 60), Rect(0, 60, 100, 80)};
  ASSERT_EQ(shown.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(std::tie(shown[i].Left, shown[i].Top, shown[i].Right, shown[i].Bottom),
              std::tie(wanted[i].Left, wanted[i].Top, wanted[i].Right, wanted[i].Bottom))
        << i;
  }
  // Hidden and back at zoom 1, so that the next test starts from the usual state.
  form.Hide();
  form.SetZoom(1);
}

// Counts coverage pixel by pixel instead of expecting certain rectangles, so Region may cut the
// area up as it likes. The hole, for example, leaves 8 x 6 - 2 x 2 = 44 pixels, each covered
// exactly once; a gap would count 0 and an overlap 2.
TEST(Region, WhatIsLeftIsTheFirstRectangleLessTheCutsEachPixelOnce) {
  struct Case {
    TRect from;
    std::vector<TRect> cuts;
  };
  const Case cases[] = {
      {Rect(2, 2, 10, 8), {}},
      {Rect(2, 2, 10, 8), {Rect(0, 0, 12, 12)}},                    // all of it
      {Rect(2, 2, 10, 8), {Rect(4, 3, 6, 5)}},                      // a hole: four pieces
      {Rect(2, 2, 10, 8), {Rect(0, 0, 5, 4)}},                      // a corner
      {Rect(2, 2, 10, 8), {Rect(6, 0, 12, 12)}},                    // the right side
      {Rect(2, 2, 10, 8), {Rect(4, 3, 6, 5), Rect(5, 0, 7, 12)}},   // a hole, then a band over it
      {Rect(2, 2, 10, 8), {Rect(10, 2, 12, 8), Rect(2, 8, 10, 9)}}, // touching only
      {Rect(5, 5, 5, 9), {}},                                       // empty
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    Region region;
    region.Reset(cases[n].from);
    for (const TRect& cut : cases[n].cuts) region.Subtract(cut);
    // The grid of 12 x 12 holds every rectangle of the cases, whose right and bottom edges are
    // exclusive.
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        bool wanted = cases[n].from.Contains(x, y);
        for (const TRect& cut : cases[n].cuts) wanted = wanted && !cut.Contains(x, y);
        int covered = 0;
        for (const TRect& r : region.Rects()) covered += r.Contains(x, y);
        EXPECT_EQ(covered, wanted ? 1 : 0) << "case " << n << " at " << x << "," << y;
      }
    }
    // An empty rectangle covers no pixel and would slip through the count above.
    for (const TRect& r : region.Rects()) EXPECT_FALSE(r.IsEmpty()) << "case " << n;
  }
}

TEST(FontFace, HeightsGiveTheEmSizeAndSmallCellsAreUnsmoothed) {
  // The fake host's cell is the em plus a quarter of it, rounded down.
  struct Case {
    const char* name;
    int height;
    TFontStyles style;
    int zoom;
    int pixels;
    bool smooth;
  };
  // A negative height is the em itself; a positive one is a cell, and the largest em whose cell
  // fits it is taken. Height 20 gives em 16, which zoom 2 makes 32 pixels. A cell of 16 is still
  // unsmoothed and one of 17 is smoothed. Height 0 passes through as 0 pixels.
  const Case cases[] = {
      {kDefaultFontName, -12, 0, 1, 12, false},       // the Gothic's cell is its em
      {kDefaultFontName, -12, 0, 3, 36, false},       // the cell before the zoom decides
      {kDefaultFontLatinName, 16, 0, 1, 16, false},
      {kDefaultFontName, 24, fsBold, 1, 24, true},
      {"Other", -12, 0, 1, 12, false},  // cell 12 + 3 = 15
      {"Other", -14, 0, 1, 14, true},   // cell 14 + 3 = 17
      {"Other", 20, 0, 2, 32, true},    // em 16: 16 + 4 = 20, and 17 + 4 = 21 is too tall
      {"Other", 10, 0, 1, 8, false},    // em 8: 8 + 2 = 10
      {"Other", 0, fsItalic, 1, 0, true},
  };
  for (const Case& c : cases) {
    TFont font;
    font.SetName(c.name);
    font.SetHeight(c.height);
    font.SetStyle(c.style);
    const FontFace face = ResolveFont(font, c.zoom);
    EXPECT_EQ(face.name, c.name);
    EXPECT_EQ(face.pixels, c.pixels) << c.name << " " << c.height;
    EXPECT_EQ(face.smooth, c.smooth) << c.name << " " << c.height;
    EXPECT_EQ(face.bold, (c.style & fsBold) != 0);
    EXPECT_EQ(face.italic, (c.style & fsItalic) != 0);
  }
}

TEST(FontFace, UnsmoothedTextOfATranslationStandsAtHintedAdvances) {
  struct Case {
    const char* language;
    int height;
    int zoom;
    bool hintedAdvances;
  };
  const Case cases[] = {
      {"ja", -12, 1, false},  // the original's texts keep the design advances
      {"ja", -24, 1, false},
      {"en", -12, 1, true},
      {"en", -12, 3, true},  // unsmoothed at every zoom
      {"en", 16, 1, true},
      {"en", -24, 1, false},  // smoothed: its glyphs are not hinted to whole pixels
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetLanguage(c.language));
    TFont font;
    font.SetName(kDefaultFontName);
    font.SetHeight(c.height);
    EXPECT_EQ(ResolveFont(font, c.zoom).hintedAdvances, c.hintedAdvances)
        << c.language << " " << c.height << " zoom " << c.zoom;
  }
  SetLanguage(kSourceLanguage);
}

TEST_F(ModelTest, AModalShowingEndsWithItsResultOrCancelByTheCloseBox) {
  TForm dialog;
  // The cast holds because MakeHost in this program makes a FakeHost.
  auto& host = static_cast<FakeHost&>(TheHost());
  bool shownModally = false;
  // Called from within ShowModal in place of event handling, so it sees the dialog as it is during
  // the showing. Setting the result is what quits the loop.
  host.inLoop = [&] {
    shownModally = Window(dialog).visible && Window(dialog).modal;
    dialog.SetModalResult(mrOk);
  };
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_TRUE(shownModally);
  EXPECT_FALSE(Window(dialog).visible);
  EXPECT_FALSE(Window(dialog).modal);

  // The second showing starts without the mrOk of the first, or it could not end in mrCancel.
  host.inLoop = [&] { Window(dialog).input.CloseRequested(); };
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  // The host outlives this test while the function refers to its local dialog, so it must not stay
  // set.
  host.inLoop = nullptr;
}

// Painting is asked for directly through each control's input, so the form need not be shown.
// Coordinates count from the control's own corner, whatever its place in the form.
TEST_F(ModelTest, ControlsPaintTheirBoxesThroughThePainter) {
  label->SetCaption("START");
  label->SetColor(0x808000);
  label->SetAlignment(taCenter);
  // The label's font has a cell as tall as its em, so height 20 is logged as 20px; a font with the
  // taller cell would give 16.
  label->Font.SetHeight(20);
  label->Font.SetColor(clWhite);
  auto* panel = new TPanel(form);
  panel->SetBounds(0, 0, 10, 6);
  panel->SetBevelInner(bvLowered);
  panel->SetColor(0x00FF00);
  auto* image = new TImage(form);
  image->SetBounds(0, 0, 8, 9);
  image->Picture.SetSize(4, 3);

  PaintLog log;
  Control(*label).input.Paint(log);
  Control(*panel).input.Paint(log);
  Control(*image).input.Paint(log);
  // The same 4 x 3 picture is painted again, now fitted to the control's 8 x 9 box.
  image->SetStretch(true);
  Control(*image).input.Paint(log);
  // A raised outer bevel: light top and left, shadow bottom and right, the
  // bottom and right lines over the corners; then a lowered one inside.
  const std::vector<std::string> wanted = {
      "fill 0,0,30,20 808000",
      "text 0,0,30,20 \"START\" 20px FFFFFF top-centre",
      "fill 0,0,10,1 F0F0F0",
      "fill 0,0,1,6 F0F0F0",
      "fill 0,5,10,6 404040",
      "fill 9,0,10,6 404040",
      "fill 1,1,9,2 404040",
      "fill 1,1,2,5 404040",
      "fill 1,4,9,5 F0F0F0",
      "fill 8,1,9,5 F0F0F0",
      "fill 2,2,8,4 00FF00",
      "text 2,2,8,4 \"\" 12px 808080 centre",
      "picture 4x3 at 0,0",
      "picture 4x3 into 0,0,8,9",
  };
  // The order counts as well, since a later fill covers an earlier one. Each bevel of the 10 x 6
  // panel takes one pixel from every side, which leaves 2,2 to 8,4 for its colour. Its empty
  // caption still makes a text call.
  EXPECT_EQ(log.calls, wanted);
}

}  // namespace

// Google Test goes first, to take its own flags out of the arguments before the application gets
// them.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  TForm* mainForm = nullptr;
  // Fills in the pointer and makes the form that the tests find as Application->MainForm(). It
  // lives through all of them, so a test that changes the zoom has to set it back.
  application.CreateForm(mainForm);
  return RUN_ALL_TESTS();
}
