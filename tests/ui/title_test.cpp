// The title screen's animation, tick by tick.
#include "platform/rtl/random.h"
#include "tests/ui/ink.h"
#include "tests/ui/ui_test.h"
#include "ui/Unit1.h"

namespace {

class TitleAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    title_.FormCreate(&title_);
    title_.Timer1->SetEnabled(false);  // the test ticks by hand
  }
  void Tick(int n) {
    for (int i = 0; i < n; ++i) title_.Timer1Timer(nullptr);
  }
  bool Revealed() const {
    for (TLabel* label : {title_.Label1, title_.Label2, title_.Label3, title_.Label4, title_.Label5}) {
      if (!label->Visible()) return false;
    }
    return true;
  }
  Unit1::TTitleDlg title_;
};

TEST_F(TitleAnimation, LaidOutAsDesigned) {
  EXPECT_EQ(title_.ClientWidth(), 480);
  EXPECT_EQ(title_.ClientHeight(), 455);
  EXPECT_EQ(title_.Panel1->Top(), 425);
  EXPECT_EQ(title_.Panel2->BoundsRect().Left, 200);
  EXPECT_EQ(title_.Panel2->Top(), -80);
  EXPECT_EQ(title_.Label6->Caption(), "GAME");
  EXPECT_EQ(title_.Label6->Hint(), "ゲーム画面に切り替えます");
  EXPECT_EQ(title_.Label7->Caption(), "HELP");
  EXPECT_EQ(title_.Label7->Hint(), "ヘルプ画面を表示します");
  EXPECT_EQ(title_.Label7->BoundsRect().Right, 483);
  EXPECT_EQ(title_.Label1->Font.Color(), clPurple);
  EXPECT_EQ(title_.Label2->Font.Color(), clBlue);
  EXPECT_EQ(title_.Label4->Caption(), "Orvel という名の緑なす惑星群があった");
  EXPECT_EQ(title_.Timer1->Interval(), 64u);
  EXPECT_FALSE(Revealed());
}

TEST_F(TitleAnimation, EmblemSlidesOnePixelATickAndTheRestComesAtTick160) {
  struct Step { int ticks; int top; bool revealed; };
  // From top -80: top = -80 + ticks until it reaches 80 on tick 160.
  const Step steps[] = {{1, -79, false}, {80, 0, false}, {159, 79, false}, {160, 80, true}, {161, 80, true}, {400, 80, true}};
  int done = 0;
  for (const Step& s : steps) {
    Tick(s.ticks - done);
    done = s.ticks;
    EXPECT_EQ(title_.Panel2->Top(), s.top) << s.ticks;
    EXPECT_EQ(Revealed(), s.revealed) << s.ticks;
  }
  EXPECT_EQ(title_.Timer1->Interval(), 100u);
}

TEST_F(TitleAnimation, BeamIsRedOnZeroOfRandomFour) {
  Tick(159);
  EXPECT_EQ(title_.Canvas.Pixel(240, 40), clBlack);  // no beam while sliding
  for (int i = 0; i < 50; ++i) {
    Tick(1);
    // The tick reseeded and then drew r = Random(4): the seed it left gives r.
    const uint32_t r = uint32_t((uint64_t(RandSeed) * 4) >> 32);
    EXPECT_EQ(title_.Canvas.Pixel(240, 40), r == 0 ? clRed : clBlack);
    EXPECT_EQ(title_.Canvas.Pixel(239, 1), title_.Canvas.Pixel(241, 79));  // 3 pixels wide, top edge to the emblem
    EXPECT_EQ(title_.Canvas.Pixel(240, 90), CLR_INVALID);                  // never over the emblem
  }
}

// The name stands centred under the emblem (x 200 to 279, so on 240), the
// blue shadow exactly 4 pixels right of it and 4 pixels down.
TEST_F(TitleAnimation, NameIsCentredUnderTheEmblemWithItsShadowFourPixelsRightAndDown) {
  Tick(160);
  ShowAndExpose(title_);
  const QRect nameRows(0, 200, 480, 120);  // the name alone: the story begins at 327
  title_.Label2->SetVisible(false);
  const QRect purple = InkBounds(Shown(title_), nameRows, [](QColor c) { return c.red() >= 64; });
  title_.Label2->SetVisible(true);
  title_.Label1->SetVisible(false);
  const QRect blue = InkBounds(Shown(title_), nameRows, [](QColor c) { return c.blue() >= 128; });
  title_.Hide();

  ASSERT_GT(purple.width(), 150);
  EXPECT_NEAR(DoubleCentre(purple), 2 * 240, 2) << purple.left() << ".." << purple.right();
  EXPECT_EQ(blue, purple.translated(4, 4));
}

// The story's 12-pixel lines are drawn crisp, as from bitmap glyphs: full
// white on black and nothing between.
TEST_F(TitleAnimation, StoryLinesAreCrispWhite) {
  Tick(160);
  ShowAndExpose(title_);
  const QImage shown = Shown(title_);
  title_.Hide();
  for (TLabel* line : {title_.Label3, title_.Label4, title_.Label5}) {
    SCOPED_TRACE(line->Caption());
    const QRect area(line->Left(), line->Top(), line->Width(), line->Height());
    int white = 0, other = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = shown.pixelColor(x, y);
        if (c == Qt::white) ++white;
        else if (c != Qt::black) ++other;
      }
    }
    EXPECT_GT(white, 100);
    EXPECT_EQ(other, 0);
  }
}

}  // namespace
