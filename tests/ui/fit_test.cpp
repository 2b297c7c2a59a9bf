// Every catalogue's texts laid out in their real controls at zoom 1: the
// story lines on the title screen, the help text in its box, the hints and
// the version dialog's caption. Nothing is cut, and each stands where the
// original's stands.
#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QToolTip>
#include <algorithm>

#include "game/Rei_10.h"
#include "tests/ui/help_text.h"
#include "tests/ui/ink.h"
#include "tests/ui/languages.h"
#include "tests/ui/ui_test.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace {

class TextsFit : public ::testing::TestWithParam<std::string> {};

// The translation of a source text, from the catalogue itself.
std::string TranslationOf(const Catalogue& catalogue, const std::string& source) {
  for (const Translation& t : catalogue.translations) {
    if (t.source == source) return std::string(t.text);
  }
  ADD_FAILURE() << "not translated: " << source;
  return source;
}

// Each story line is one line, whole and inside the window, centred where
// the original's box is centred (its left edge and width at design time).
TEST_P(TextsFit, StoryLinesStandWholeWhereTheOriginalsStand) {
  InLanguage language(GetParam());
  Unit1::TTitleDlg title;
  title.FormCreate(&title);
  title.Timer1->SetEnabled(false);
  for (int i = 0; i < 160; ++i) title.Timer1Timer(nullptr);  // the story comes up
  ShowAndExpose(title);
  const QImage shown = Shown(title);
  title.Hide();

  struct Line {
    TLabel* label;
    int left, width;  // the original's box
  };
  for (const Line& line : {Line{title.Label3, 192, 105}, Line{title.Label4, 144, 208}, Line{title.Label5, 128, 228}}) {
    const TLabel& label = *line.label;
    SCOPED_TRACE(label.Caption());
    EXPECT_EQ(label.Caption().find('\n'), std::string::npos);
    EXPECT_GE(label.Left(), 0);
    EXPECT_LE(label.Left() + label.Width(), title.ClientWidth());
    const QRect box(label.Left(), label.Top(), label.Width(), label.Height());
    const QRect ink = InkBounds(shown, box, [](QColor c) { return c == Qt::white; });
    ASSERT_FALSE(ink.isEmpty());
    // Clear of the ends and the bottom of its box: nothing is cut off, not
    // even a descender.
    EXPECT_GT(ink.left(), box.left());
    EXPECT_LT(ink.right(), box.right());
    EXPECT_LT(ink.bottom(), box.bottom());
    EXPECT_NEAR(DoubleCentre(ink), 2 * line.left + line.width, 4) << ink.left() << ".." << ink.right();
  }
}

// The help is the original's paragraphs, in their order with the same
// separators, each in its translation; every line is one row of the box,
// begins with the margin, and a line its paragraph goes on from is full:
// the next line's first word would not fit in it.
TEST_P(TextsFit, HelpFillsTheBoxInTheOriginalsParagraphs) {
  InLanguage language(GetParam());
  Unit2::THelpDlg dialog;
  ShowAndExpose(dialog);
  QPlainTextEdit& edit = *static_cast<QPlainTextEdit*>(Face(*dialog.Memo1));
  const std::vector<std::string> lines = Lines(dialog.Memo1->Text());

  const std::vector<HelpPart> original = HelpParts(Unit2::HelpText());
  const std::vector<HelpPart> shown = HelpParts(lines);
  ASSERT_EQ(shown.size(), original.size());
  for (size_t i = 0; i < original.size(); ++i) {
    EXPECT_EQ(shown[i].separator, original[i].separator) << i;
    if (!original[i].paragraph.empty()) {
      EXPECT_EQ(shown[i].paragraph, TranslationOf(CatalogueOf(GetParam()), original[i].paragraph));
    }
  }

  const QString margin = QStringLiteral("\u3000");
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsSeparator(lines[i])) continue;
    const QString line = QString::fromStdString(lines[i]);
    SCOPED_TRACE(lines[i]);
    EXPECT_TRUE(line.startsWith(margin));
    EXPECT_EQ(Rows(edit, line), 1);
    if (i + 1 == lines.size() || IsSeparator(lines[i + 1])) continue;
    const QString next = QString::fromStdString(lines[i + 1]).mid(margin.size());
    EXPECT_EQ(Rows(edit, line + " " + next.section(' ', 0, 0)), 2) << "room left for: " << lines[i + 1];
  }
  dialog.Hide();
}

// A hint shows on one line, in the desktop's hint font, no wider than the
// window its control is on.
TEST_P(TextsFit, HintsAreOneLineNoWiderThanTheirWindow) {
  InLanguage language(GetParam());
  Unit1::TTitleDlg title;
  title.FormCreate(&title);
  title.Timer1->SetEnabled(false);
  Rei_10::TRei50_10 game;
  const int gameWidth = Rei_10::Rei50_10->ClientWidth();  // the program's own, laid out
  struct Hint {
    const TLabel* label;
    int windowWidth;
  };
  const QFontMetrics metrics(QToolTip::font());
  for (const Hint& hint : {Hint{title.Label6, title.ClientWidth()}, Hint{title.Label7, title.ClientWidth()},
                           Hint{game.Label1, gameWidth}, Hint{game.Label2, gameWidth}}) {
    const std::string& text = hint.label->Hint();
    SCOPED_TRACE(text);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), hint.windowWidth);
  }
}

// The version dialog's caption leaves room in its title bar for the
// frame's buttons, three of them at a title bar's height of 32 pixels.
TEST_P(TextsFit, VersionCaptionFitsItsTitleBar) {
  InLanguage language(GetParam());
  Unit3::TAboutBox about;
  const QFontMetrics metrics(QApplication::font());
  EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(about.Caption())), about.ClientWidth() - 3 * 32);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, TextsFit, ::testing::ValuesIn(CatalogueLanguages()), LanguageName);

}  // namespace
