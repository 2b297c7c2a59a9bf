// Where the forms put their windows: the arithmetic of zoom, centre and
// screen, zooming in and out and back, full screen as the desktop grants it
// or not, sizes that arrive late or in other device pixels, and the other
// forms over a full-screen picture. The main form is 320 x 240; the fake
// screen is 1000 x 800, its work area 1000 x 760.
#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/placement.h"
#include "tests/forms/model/fake_host.h"

namespace {

struct Place {
  int x, y;
  bool operator==(const Place&) const = default;
};

Place Of(TPoint p) { return {p.X, p.Y}; }

TEST(Placement, ZoomsThatFit) {
  struct Case {
    int width, height, roomWidth, roomHeight, zoom;
  };
  const Case cases[] = {
      {480, 455, 1920, 1080, 2},  // min(4, 2)
      {480, 455, 2400, 1800, 3},  // min(5, 3)
      {480, 455, 480, 455, 1},
      {480, 455, 100, 100, 1},    // none fits
      {0, 455, 1920, 1080, 1},    // nothing to fit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FittingZoom(c.width, c.height, c.roomWidth, c.roomHeight), c.zoom) << c.roomWidth << "x" << c.roomHeight;
  }
}

TEST(Placement, ACentreGivesEverySizeOnePlace) {
  // 480 x 455 at (720, 313): twice its centre is (1920, 1081).
  const TPoint centre = DoubledCentre(Rect(720, 313, 1200, 768));
  EXPECT_EQ(Of(centre), (Place{1920, 1081}));
  EXPECT_EQ(Of(PlaceAround(centre, 960, 910)), (Place{480, 85}));  // 85.5 rounds up
  EXPECT_EQ(Of(PlaceAround(centre, 1440, 1365)), (Place{240, -142}));  // -142.0
  EXPECT_EQ(Of(PlaceAround(centre, 480, 455)), (Place{720, 313}));
  EXPECT_EQ(Of(PlaceAround(Point(-3, -1), 2, 2)), (Place{-3, -2}));  // -2.5 and -1.5, up and left
}

TEST(Placement, AWindowMovesOnlyAsFarAsItsFrameNeedsToLieInTheArea) {
  struct Case {
    TRect client;
    FrameExtents frame;
    TRect area;
    Place place;
  };
  const FrameExtents caption{1, 20, 1, 1};
  const Case cases[] = {
      // Inside already.
      {Rect(100, 100, 580, 555), caption, Rect(0, 0, 1920, 1080), {100, 100}},
      // Below the bottom: its frame's bottom at 1080.
      {Rect(480, 300, 1440, 1210), caption, Rect(0, 0, 1920, 1080), {480, 169}},
      // The caption above the top.
      {Rect(0, 0, 480, 455), caption, Rect(0, 0, 1920, 1080), {1, 20}},
      // Too large either way: the frame's top left in the area.
      {Rect(100, 100, 2100, 1300), caption, Rect(0, 0, 1920, 1080), {1, 20}},
      // Off the right of a second screen, no frame.
      {Rect(3500, 900, 3980, 1355), FrameExtents{}, Rect(1920, 0, 3840, 1080), {3360, 625}},
  };
  for (const Case& c : cases) EXPECT_EQ(Of(KeepInside(c.client, c.frame, c.area)), c.place) << c.client.Left;
}

// The main form shown as a fixed window, and everything it was given back
// as it was afterwards.
class WindowPlaceTest : public ::testing::Test {
 protected:
  WindowPlaceTest() : main(*Application->MainForm()), window(Window(main)) {
    main.SetBorderStyle(bsDialog);
    window.visible = true;
  }
  ~WindowPlaceTest() override {
    window.placesLate = false;
    window.grantsFullScreen = true;
    main.SetFullScreen(false);
    Application->SetZoom(1);
    main.SetBorderStyle(bsSizeable);
    window.visible = false;
    window.frame = FrameExtents{};
    window.SetPosition(Point(0, 0));
  }

  // The size the window system hands the form, late or not.
  void ResizedTo(int width, int height) {
    window.width = width;
    window.height = height;
    window.input.Resized();
  }

  TForm& main;
  FakeWindow& window;
};

TEST_F(WindowPlaceTest, ZoomingInAndOutComesBackToThePixel) {
  // 320 x 240 at (301, 201): twice its centre is (922, 642).
  window.place = Point(301, 201);
  struct Step {
    int zoom;
    Place place;
  };
  const Step steps[] = {
      {2, {141, 81}},  // (922 - 640) / 2, (642 - 480) / 2
      {1, {301, 201}},
      {2, {141, 81}},
      {3, {0, 0}},     // (-19, -39) is off the screen
      {1, {301, 201}},
      {3, {0, 0}},
      {2, {141, 81}},
      {1, {301, 201}},
      {2, {141, 81}},
      {1, {301, 201}},
  };
  for (const Step& s : steps) {
    Application->SetZoom(s.zoom);
    EXPECT_EQ(Of(window.place), s.place) << "zoom " << s.zoom;
    EXPECT_EQ(window.width, 320 * s.zoom);
  }
  // Moved by the user, it zooms around its new centre: (1120, 840).
  window.place = Point(400, 300);
  Application->SetZoom(2);
  EXPECT_EQ(Of(window.place), (Place{240, 180}));
}

TEST_F(WindowPlaceTest, LeavingFullScreenAtAnotherZoomKeepsTheCentreAndTheScreen) {
  // (600, 500) to (920, 740), twice its centre (1520, 1240); at zoom 2 it
  // would be (440, 380) to (1080, 860), its frame 2 px wide and its caption
  // 20 px tall: moved to the work area's right and bottom edges.
  window.frame = FrameExtents{2, 20, 2, 2};
  window.place = Point(600, 500);
  main.SetFullScreen(true);
  EXPECT_EQ(main.Zoom(), 3);
  Application->SetZoom(2);
  EXPECT_EQ(main.Zoom(), 3);  // for when it leaves
  main.SetFullScreen(false);
  EXPECT_EQ(main.Zoom(), 2);
  EXPECT_EQ(window.width, 640);
  EXPECT_EQ(Of(window.place), (Place{358, 278}));  // 1000 - 2 - 640, 760 - 2 - 480
}

TEST_F(WindowPlaceTest, AFixedWindowAsksBackItsSize) {
  window.place = Point(100, 100);
  struct Case {
    const char* what;
    int width, height;
  };
  const Case cases[] = {
      {"the screen's size, late from full screen", 1000, 800},
      {"half the size, on a screen of two device pixels to one", 160, 120},
      {"a size of its own", 333, 222},
  };
  for (const Case& c : cases) {
    ResizedTo(c.width, c.height);
    EXPECT_EQ(window.width, 320) << c.what;
    EXPECT_EQ(window.height, 240) << c.what;
    EXPECT_TRUE(window.fixed) << c.what;
    EXPECT_EQ(main.ClientWidth(), 320) << c.what;
    EXPECT_EQ(main.ClientHeight(), 240) << c.what;
  }
}

TEST_F(WindowPlaceTest, FastTogglesGiveTheWindowBackItsPlace) {
  // The desktop moves the window only when the test says: leaving full
  // screen, it is still at the screen's corner, and the screen's size may
  // come after.
  window.placesLate = true;
  window.place = Point(100, 100);
  main.SetFullScreen(true);
  window.place = Point(0, 0);
  main.SetFullScreen(false);
  EXPECT_EQ(Of(window.asked), (Place{100, 100}));
  // In again before the window came back, and out again.
  window.asked = Point(-1, -1);
  main.SetFullScreen(true);
  main.SetFullScreen(false);
  EXPECT_EQ(Of(window.asked), (Place{100, 100}));
  // The full screen's size arrives late: the size and the place are asked
  // back.
  window.asked = Point(-1, -1);
  ResizedTo(1000, 800);
  EXPECT_EQ(window.width, 320);
  EXPECT_EQ(Of(window.asked), (Place{100, 100}));
  EXPECT_EQ(main.ClientWidth(), 320);
  // Once it is back, a place the user gives it is the one full screen keeps.
  window.place = Point(100, 100);
  window.input.Moved();
  window.place = Point(50, 60);
  main.SetFullScreen(true);
  main.SetFullScreen(false);
  EXPECT_EQ(Of(window.asked), (Place{50, 60}));
}

TEST_F(WindowPlaceTest, ALateMoveToTheScreensCornerIsUndone) {
  // Back from full screen at (100, 100), the desktop puts the window's
  // frame (1 px wide, a 20 px caption) at the screen's corner after all.
  window.frame = FrameExtents{1, 20, 1, 1};
  window.place = Point(100, 100);
  main.SetFullScreen(true);
  main.SetFullScreen(false);
  window.asked = Point(-1, -1);
  window.place = Point(1, 20);
  window.input.Moved();
  EXPECT_EQ(Of(window.asked), (Place{100, 100}));
  // Full screen again comes back there.
  main.SetFullScreen(true);
  main.SetFullScreen(false);
  EXPECT_EQ(Of(window.place), (Place{100, 100}));
  // A move elsewhere is the user's.
  window.asked = Point(-1, -1);
  window.place = Point(300, 200);
  window.input.Moved();
  EXPECT_EQ(Of(window.asked), (Place{-1, -1}));
}

TEST_F(WindowPlaceTest, FullScreenThatIsNotGrantedKeepsAProperWindowAtItsZoom) {
  window.grantsFullScreen = false;
  for (const int zoom : {1, 2}) {
    Application->SetZoom(zoom);
    main.SetFullScreen(true);
    EXPECT_EQ(main.Zoom(), zoom);
    EXPECT_EQ(window.width, 320 * zoom);
    // The picture fills the window: no margin, nothing outside.
    EXPECT_EQ(Window(main).input.Place().origin.X, 0);
    EXPECT_EQ(Window(main).input.Place().origin.Y, 0);
    main.SetFullScreen(false);
  }
  // Made the screen later, by the host: zoom 3, 960 x 720 centred.
  Application->SetZoom(1);
  main.SetFullScreen(true);
  ResizedTo(1000, 800);
  EXPECT_EQ(main.Zoom(), 3);
  EXPECT_EQ(window.input.Place().origin.X, 20);
  EXPECT_EQ(window.input.Place().origin.Y, 40);
  main.SetFullScreen(false);
  EXPECT_EQ(main.Zoom(), 1);
  EXPECT_EQ(window.width, 320);
}

TEST_F(WindowPlaceTest, OtherFormsLieOverTheFullScreenPictureAtItsZoom) {
  TForm over;  // 320 x 240, like the main form
  TForm dialog;
  dialog.SetClientWidth(100);
  dialog.SetClientHeight(60);
  window.place = Point(340, 260);
  over.Show();
  const FakeWindow& overWindow = Window(over);
  main.SetFullScreen(true);
  // The window is the screen, though the window system still says it is
  // at (340, 260). The picture: zoom 3, 960 x 720 at (20, 40); twice its
  // centre (1000, 800).
  EXPECT_EQ(over.Zoom(), 3);
  EXPECT_EQ(overWindow.width, 960);
  EXPECT_EQ(Of(overWindow.place), (Place{20, 40}));
  dialog.Show();
  EXPECT_EQ(dialog.Zoom(), 3);
  EXPECT_EQ(Of(Window(dialog).place), (Place{350, 310}));  // (1000 - 300) / 2, (800 - 180) / 2
  // The zoom keys change the windows' zoom, not the picture's.
  Application->SetZoom(2);
  EXPECT_EQ(over.Zoom(), 3);
  main.SetFullScreen(false);
  // Back over the window, at zoom 2 around the same centre, twice which is
  // (1000, 760).
  EXPECT_EQ(main.Zoom(), 2);
  EXPECT_EQ(Of(window.place), (Place{180, 140}));
  EXPECT_EQ(over.Zoom(), 2);
  EXPECT_EQ(Of(overWindow.place), (Place{180, 140}));
  EXPECT_EQ(dialog.Zoom(), 2);
  EXPECT_EQ(Of(Window(dialog).place), (Place{400, 320}));  // (1000 - 200) / 2, (760 - 120) / 2
}

}  // namespace
