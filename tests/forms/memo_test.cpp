// The text box: its text line by line, the user's edits, caret and scroll
// position across a hidden spell, Enter as a line break, wrapping, frame,
// scroll bar and colours.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "forms_test.h"
#include "platform/forms/button.h"
#include "platform/forms/memo.h"
#include "platform/forms/qt/widgets.h"

namespace {

// A 200 x 150 dialog with a 150 x 100 text box at (8, 8).
class MemoTest : public FormsTest {
 protected:
  // The constructor sets sizes only and shows nothing, so a test can fill the box before or after
  // the dialog first appears.
  MemoTest() : memo(dialog) {
    dialog.SetClientWidth(200);
    dialog.SetClientHeight(150);
    memo.SetBounds(8, 8, 150, 100);
  }

  // The cast is unchecked: it relies on the widget behind a memo being a QPlainTextEdit.
  QPlainTextEdit& Edit() { return *static_cast<QPlainTextEdit*>(Face(memo)); }

  // The rows the box shows the first line in.
  QStringList RowsOfFirstLine() {
    // Rows exist only in the block's layout, which is worked out on demand, so it must be asked
    // for before the rows are counted. A row's start and length count from the start of the block,
    // so mid cuts out just the text of that row.
    const QTextBlock block = Edit().document()->firstBlock();
    Edit().document()->documentLayout()->blockBoundingRect(block);  // lays the block out
    QStringList rows;
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine row = layout->lineAt(i);
      rows.append(block.text().mid(row.textStart(), row.textLength()));
    }
    return rows;
  }

  // The dialog must stay declared before the box, which is constructed with it and has to be
  // destroyed first.
  TForm dialog;
  TMemo memo;
};

// Each SetLines replaces the whole text. Four lines give three breaks, so the empty second line
// shows as two breaks in a row.
TEST_F(MemoTest, LinesComeBackAsTheTextJoinedByLineBreaks) {
  EXPECT_EQ(memo.Text(), "");
  memo.SetLines({"古い", "行"});
  memo.SetLines({"　銀河系を遠く離れた", "", "　", "ORVEL"});
  EXPECT_EQ(memo.Text(), "　銀河系を遠く離れた\n\n　\nORVEL");
  memo.SetLines({});
  EXPECT_EQ(memo.Text(), "");
}

TEST_F(MemoTest, EditsCaretAndScrollPositionSurviveClosingAndOpeningAgain) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back("line " + std::to_string(i));
  memo.SetLines(lines);
  memo.SetScrollBars(ssVertical);

  int caret = -1;
  int scroll = -1;
  // Two Downs and End put the caret after 7 + 7 + 6 = 20 characters, and the seven typed ones take
  // it to 27, the length compared below.
  ShowModalWhile(dialog, [&] {
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End}) Key(dialog, key);
    Type(dialog, " edited");
    // The bar is moved last because typing scrolls the caret into view. The view then stands apart
    // from the caret, and the two have to be kept separately.
    Edit().verticalScrollBar()->setValue(20);  // as the user drags the bar
    caret = Edit().textCursor().position();
    scroll = Edit().verticalScrollBar()->value();
  });
  // A scroll bar clamps its value, so this makes sure that 20 was within its range.
  EXPECT_EQ(scroll, 20);
  EXPECT_EQ(caret, static_cast<int>(std::string("line 0\nline 1\nline 2 edited").size()));

  int caretAgain = -1;
  int scrollAgain = -1;
  ShowModalWhile(dialog, [&] {
    caretAgain = Edit().textCursor().position();
    scrollAgain = Edit().verticalScrollBar()->value();
  });
  EXPECT_EQ(caretAgain, caret);
  EXPECT_EQ(scrollAgain, scroll);
  lines[2] += " edited";
  std::string expected;
  // The break goes in front of every line but the first, which the still empty string marks.
  for (const std::string& line : lines) expected += (expected.empty() ? "" : "\n") + line;
  EXPECT_EQ(memo.Text(), expected);
}

TEST_F(MemoTest, EnterMakesALineBreakAndNeverPressesTheDefaultButton) {
  TButton ok(dialog);
  ok.SetBounds(160, 110, 30, 30);
  ok.SetDefault(true);
  ok.SetModalResult(mrOk);
  memo.SetLines({"ab"});
  bool shownAfterEnter = false;
  // The caret starts in front of the a and Right takes it between the letters, so Return and the
  // keypad's Enter leave an empty line there. Had either key pressed the default button, the
  // result would be mrOk.
  const TModalResult result = ShowModalWhile(dialog, [&] {
    Key(dialog, Qt::Key_Right);
    Key(dialog, Qt::Key_Return);
    Key(dialog, Qt::Key_Enter);
    // Read inside the showing, since the dialog is closed by the time ShowModalWhile returns.
    shownAfterEnter = dialog.Visible() && dialog.ModalResult() == mrNone;
  });
  EXPECT_TRUE(shownAfterEnter);
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(memo.Text(), "a\n\nb");
}

TEST_F(MemoTest, LinesWiderThanTheBoxWrapBetweenCharactersOrWords) {
  struct Case {
    std::string line;
    bool wordWrap;
  };
  ShowAndExpose(dialog);
  // 30 ideographs of 12 pixels make 360 pixels: three rows or more in 150.
  std::string japanese;
  for (int i = 0; i < 10; ++i) japanese += "緑の星";
  for (const Case& c : {Case{japanese, true}, Case{japanese, false}}) {
    memo.SetWordWrap(c.wordWrap);
    memo.SetLines({c.line});
    const QStringList rows = RowsOfFirstLine();
    if (c.wordWrap) {
      EXPECT_GE(rows.size(), 3);
    } else {
      EXPECT_EQ(rows.size(), 1);
    }
  }
  // Words stay whole.
  memo.SetWordWrap(true);
  memo.SetLines({"ORVEL ORVEL ORVEL ORVEL ORVEL ORVEL ORVEL ORVEL"});
  const QStringList rows = RowsOfFirstLine();
  EXPECT_GE(rows.size(), 2);
  for (const QString& row : rows) {
    // A row may end in the space it was wrapped at, hence the skipped empty parts. A word cut in
    // two would leave a piece such as ORV, which the comparison catches.
    for (const QString& word : row.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      EXPECT_EQ(word, QStringLiteral("ORVEL"));
    }
  }
}

TEST_F(MemoTest, FrameAndScrollBarAsSet) {
  struct Case {
    TBorderStyle border;
    TScrollStyle scrollBars;
    bool framed;
    bool scrollBarShown;
  };
  // One short line needs no scrolling, so a bar that is visible comes from the setting alone.
  memo.SetLines({"short"});
  ShowAndExpose(dialog);
  for (const Case& c : {Case{bsNone, ssVertical, false, true}, Case{bsSingle, ssNone, true, false}}) {
    memo.SetBorderStyle(c.border);
    memo.SetScrollBars(c.scrollBars);
    QCoreApplication::processEvents();
    // A frame takes room at the edges and pushes the viewport away from (0, 0).
    EXPECT_EQ(Edit().viewport()->geometry().topLeft() != QPoint(0, 0), c.framed) << c.border;
    EXPECT_EQ(Edit().verticalScrollBar()->isVisible(), c.scrollBarShown) << c.scrollBars;
    EXPECT_FALSE(Edit().horizontalScrollBar()->isVisible());
  }
}

TEST_F(MemoTest, DrawnOnItsColourInItsFontWhichFollowsTheForms) {
  memo.SetBorderStyle(bsNone);
  memo.SetColor(clTeal);
  ShowAndExpose(dialog);
  // The point lies near the lower right corner of the empty 150 x 100 box, away from the caret.
  EXPECT_EQ(WidgetOf(memo)->grab().toImage().pixelColor(140, 90), QColor(0, 128, 128));

  dialog.Font.SetHeight(-20);
  EXPECT_EQ(QFontInfo(Edit().font()).pixelSize(), 20);
  // Once the box has a height of its own, the form's next change to 24 pixels must leave it at 16.
  memo.Font.SetHeight(-16);
  dialog.Font.SetHeight(-24);
  EXPECT_EQ(QFontInfo(Edit().font()).pixelSize(), 16);
}

}  // namespace
