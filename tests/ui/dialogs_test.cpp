// The title screen once, the "?" label, the dialogs' keys and the help text.
#include <algorithm>

#include "game/Rei_10.h"
#include "platform/forms/qt/widgets.h"
#include "tests/ui/ink.h"
#include "tests/ui/ui_test.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

using Rei_10::Rei50_10;
using Unit1::TitleDlg;
using Unit2::HelpDlg;
using Unit3::AboutBox;

namespace {

// The first showing of the game window brings the title screen, once; the
// dialogs opened afterwards never bring it back. Runs first: the game
// window is shown only here.
TEST(FrontEnd, TitleScreenComesUpOnceWhenTheGameWindowIsFirstShown) {
  ShowCounter titles(*TitleDlg);
  WhenShown(*TitleDlg, [] { TitleDlg->Label6Click(nullptr); });  // "GAME"
  Rei50_10->Show();
  EXPECT_FALSE(TitleDlg->Visible());
  EXPECT_EQ(titles.shows, 1);

  WhenShown(*HelpDlg, [] { HelpDlg->Label1Click(nullptr); });
  Rei50_10->Label1MouseDown(nullptr, mbLeft, 0, 5, 5);
  WhenShown(*AboutBox, [] { AboutBox->SetModalResult(mrOk); });
  Rei50_10->Label1MouseDown(nullptr, mbRight, 0, 5, 5);
  Rei50_10->Hide();
  Rei50_10->Show();
  QTest::qWait(100);
  EXPECT_EQ(titles.shows, 1);
}

TEST(FrontEnd, QuestionMarkOpensHelpOnLeftVersionOnRightNothingOnMiddle) {
  struct Case { TMouseButton button; TForm* opens; };
  const Case cases[] = {{mbLeft, HelpDlg}, {mbRight, AboutBox}, {mbMiddle, nullptr}};
  for (const Case& c : cases) {
    // While a dialog is up, see which one it is and close it.
    TForm* shown = nullptr;
    QTimer::singleShot(100, [&shown] {
      for (TForm* dialog : {static_cast<TForm*>(HelpDlg), static_cast<TForm*>(AboutBox)}) {
        if (dialog->Visible()) {
          shown = dialog;
          dialog->Close();
        }
      }
    });
    Rei50_10->Label1MouseDown(nullptr, c.button, 0, 0, 0);
    QTest::qWait(150);
    EXPECT_EQ(shown, c.opens) << c.button;
  }
}

TEST(FrontEnd, VersionDialogClosesWithOkOnClickEnterAndSpaceNotOnEscape) {
  EXPECT_EQ(AboutBox->Caption(), "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(AboutBox->ClientWidth(), 294);
  EXPECT_EQ(AboutBox->ClientHeight(), 214);
  EXPECT_EQ(AboutBox->Label1->Caption(), "Orvel  ver 1.1");
  EXPECT_EQ(AboutBox->Label2->Caption(), "1997/11/10");
  const std::function<void()> presses[] = {
      [] { QTest::mouseClick(Face(*AboutBox->OKButton), Qt::LeftButton); },
      [] { Key(*AboutBox, Qt::Key_Return); },
      [] { Key(*AboutBox, Qt::Key_Space); },
  };
  for (const auto& press : presses) EXPECT_EQ(ShowModalWhile(*AboutBox, press), mrOk);
  bool stillOpen = false;
  EXPECT_EQ(ShowModalWhile(*AboutBox,
                           [&] {
                             Key(*AboutBox, Qt::Key_Escape);
                             QTest::qWait(50);
                             stillOpen = AboutBox->Visible();
                           }),
            mrCancel);  // closed afterwards as by the close box
  EXPECT_TRUE(stillOpen);
}

// The date stands centred under the name, as in the designed layout.
TEST(FrontEnd, VersionDateIsCentredUnderTheName) {
  ShowAndExpose(*AboutBox);
  const QImage shown = Shown(*AboutBox);
  AboutBox->Hide();
  // Maroon on the dialog colour, right of the picture; the panel is 8 pixels in.
  auto maroon = [](QColor c) { return c.red() - c.green() > 40; };
  const QRect name = InkBounds(shown, QRect(90, 8 + 11, 195, 20), maroon);
  const QRect date = InkBounds(shown, QRect(90, 8 + 35, 195, 12), maroon);
  ASSERT_GT(name.width(), 100);
  ASSERT_GT(date.width(), 50);
  EXPECT_NEAR(DoubleCentre(date), DoubleCentre(name), 2)
      << "name " << name.left() << ".." << name.right() << ", date " << date.left() << ".." << date.right();
}

TEST(FrontEnd, HelpKeepsEditsAndClosesOnlyOnOkOrItsCloseBox) {
  EXPECT_EQ(HelpDlg->Caption(), "Orvel Help");
  EXPECT_EQ(HelpDlg->ClientWidth(), 427);
  EXPECT_EQ(HelpDlg->ClientHeight(), 273);
  bool openAfterKeys = false;
  EXPECT_EQ(ShowModalWhile(*HelpDlg,
                           [&] {
                             Key(*HelpDlg, Qt::Key_Escape);
                             Key(*HelpDlg, Qt::Key_Return);  // a line break, in the text
                             Type(*HelpDlg, "edited");
                             QTest::qWait(50);
                             openAfterKeys = HelpDlg->Visible();
                             HelpDlg->Label1Click(nullptr);  // "OK"
                           }),
            mrCancel);
  EXPECT_TRUE(openAfterKeys);
  const std::string edited = HelpDlg->Memo1->Text();
  EXPECT_NE(edited.find("edited"), std::string::npos);
  EXPECT_EQ(std::count(edited.begin(), edited.end(), '\n'), 53);  // 52 between the lines, one typed
  // Shown again as it was left, and closed by its close box.
  EXPECT_EQ(ShowModalWhile(*HelpDlg, [] { WidgetOf(*HelpDlg)->close(); }), mrCancel);
  EXPECT_EQ(HelpDlg->Memo1->Text(), edited);
}

TEST(HelpText, FiftyThreeLinesInTheShapeOfTheOriginal) {
  const std::vector<std::string>& lines = Unit2::HelpText();
  ASSERT_EQ(lines.size(), 53u);
  const std::string space = "\u3000";  // ideographic space
  int orvelCaps = 0, orvel = 0, separators = 0, indented = 0;
  for (const std::string& line : lines) {
    for (size_t at = line.find("ORVEL"); at != std::string::npos; at = line.find("ORVEL", at + 1)) ++orvelCaps;
    for (size_t at = line.find("Orvel"); at != std::string::npos; at = line.find("Orvel", at + 1)) ++orvel;
    if (line.empty() || line == space) ++separators;
    if (line.size() > space.size() && line.compare(0, space.size(), space) == 0) ++indented;
    // At most about 36 full-width characters: 3 bytes each in UTF-8.
    EXPECT_LE(line.size(), 36u * 3) << line;
  }
  EXPECT_EQ(orvelCaps, 2);
  EXPECT_EQ(orvel, 1);
  EXPECT_EQ(separators, 11);  // between twelve paragraphs
  EXPECT_EQ(indented, 53 - separators);  // every line of text is indented
  EXPECT_NE(lines[0].find("ORVEL"), std::string::npos);
  EXPECT_NE(lines.back().find("すばやく"), std::string::npos);
  EXPECT_NE(lines[lines.size() - 2].find("Orvel"), std::string::npos);  // in the fuel paragraph, last
}

}  // namespace
