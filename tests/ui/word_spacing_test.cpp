// Every catalogue's lines of small, unsmoothed text as their real controls
// show them, at every zoom: the help text in its box and the story on the
// title screen. A line shows its words side by side, each the same picture
// as the word shown alone (its letters keep their places wherever it
// stands: they are evenly spaced), and between two words a gap of
// background.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/help_text.h"
#include "tests/ui/ink.h"
#include "tests/ui/languages.h"
#include "tests/ui/ui_test.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

// The narrowest gap between two words, in columns for each step of zoom. At
// 12 pixels to the em, the space is 3.24 pixels wide (553 of 2048 units)
// and the farthest a letter reaches into it is the crossbar of "f", 0.93
// pixels (786 units against an advance of 627): more than 2 pixels stay
// clear, as in "of them".
constexpr int kWordGap = 2;

// A column of a line: which of its pixels, top to bottom, are ink.
using Column = std::vector<bool>;

bool Blank(const Column& column) { return std::find(column.begin(), column.end(), true) == column.end(); }

// The columns of `band` in `image` from its first column with ink to its last.
std::vector<Column> InkColumns(const QImage& image, QRect band, const std::function<bool(QColor)>& ink) {
  band &= image.rect();
  std::vector<Column> columns;
  for (int x = band.left(); x <= band.right(); ++x) {
    Column column;
    for (int y = band.top(); y <= band.bottom(); ++y) column.push_back(ink(image.pixelColor(x, y)));
    columns.push_back(column);
  }
  while (!columns.empty() && Blank(columns.back())) columns.pop_back();
  columns.erase(columns.begin(), std::find_if_not(columns.begin(), columns.end(), Blank));
  return columns;
}

// The words of a line, as the spaces part them.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  for (size_t begin = 0; begin <= line.size();) {
    const size_t end = std::min(line.find(' ', begin), line.size());
    if (end > begin) words.push_back(line.substr(begin, end - begin));
    begin = end + 1;
  }
  return words;
}

// A line of text as its control shows it, beside each of its words shown
// alone there: the columns of each.
struct ShownLine {
  std::string text;
  std::vector<Column> line;
  std::vector<std::vector<Column>> words;
};

// Checks that the line's ink is its words' ink side by side, each apart
// from the next by at least `gap` columns of background.
void ExpectWordsApart(const ShownLine& shown, int gap) {
  SCOPED_TRACE(shown.text);
  const std::vector<std::string> words = Words(shown.text);
  ASSERT_EQ(words.size(), shown.words.size());
  size_t at = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::vector<Column>& word = shown.words[i];
    ASSERT_FALSE(word.empty()) << words[i];
    ASSERT_TRUE(at + word.size() <= shown.line.size() && std::equal(word.begin(), word.end(), shown.line.begin() + at))
        << "\"" << words[i] << "\" at column " << at << " is not the word as it stands alone";
    at += word.size();
    if (i + 1 == words.size()) break;
    int blank = 0;
    for (; at < shown.line.size() && Blank(shown.line[at]); ++at) ++blank;
    EXPECT_GE(blank, gap) << "between \"" << words[i] << "\" and \"" << words[i + 1] << "\"";
  }
  EXPECT_EQ(at, shown.line.size()) << "ink after the last word";
}

class WordSpacing : public ::testing::TestWithParam<std::string> {};

// The rows of the help box as it lays `text` out: each row's text and its
// band in the box's viewport.
std::vector<std::pair<std::string, QRect>> RowsOf(QPlainTextEdit& edit, const std::string& text) {
  Rows(edit, QString::fromStdString(text));
  const QTextBlock block = edit.document()->firstBlock();
  std::vector<std::pair<std::string, QRect>> rows;
  for (int i = 0; i < block.layout()->lineCount(); ++i) {
    const QTextLine row = block.layout()->lineAt(i);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + row.textStart());
    const QRect place = edit.cursorRect(cursor);
    rows.emplace_back(block.text().mid(row.textStart(), row.textLength()).toStdString(),
                      QRect(0, place.top(), edit.viewport()->width(), place.height()));
  }
  return rows;
}

// The help box's ink: its dark text on its light ground.
bool HelpInkColour(QColor c) { return c.lightness() < 128; }

// The columns of the first row of `text` in the help box.
std::vector<Column> HelpInk(QPlainTextEdit& edit, const std::string& text) {
  const QRect band = RowsOf(edit, text).front().second;
  return InkColumns(edit.viewport()->grab().toImage(), band, HelpInkColour);
}

TEST_P(WordSpacing, HelpLinesKeepTheirWordsApartAtEveryZoom) {
  InLanguage language(GetParam());
  for (int zoom = 1; zoom <= 3; ++zoom) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    Unit2::THelpDlg dialog;
    dialog.SetZoom(zoom);
    ShowAndExpose(dialog);
    QPlainTextEdit& edit = *static_cast<QPlainTextEdit*>(Face(*dialog.Memo1));
    edit.setCursorWidth(0);  // the text alone
    for (const std::string& line : Lines(dialog.Memo1->Text())) {
      if (IsSeparator(line)) continue;
      for (const auto& [text, band] : RowsOf(edit, line)) {
        ShownLine shown{.text = text, .line = InkColumns(edit.viewport()->grab().toImage(), band, HelpInkColour),
                        .words = {}};
        for (const std::string& word : Words(text)) shown.words.push_back(HelpInk(edit, word));
        ExpectWordsApart(shown, kWordGap * zoom);
      }
    }
    dialog.Hide();
  }
}

TEST_P(WordSpacing, StoryLinesKeepTheirWordsApartAtEveryZoom) {
  InLanguage language(GetParam());
  for (int zoom = 1; zoom <= 3; ++zoom) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    Unit1::TTitleDlg title;
    title.FormCreate(&title);
    title.Timer1->SetEnabled(false);
    for (int i = 0; i < 160; ++i) title.Timer1Timer(nullptr);  // the story comes up
    title.SetZoom(zoom);
    ShowAndExpose(title);
    for (TLabel* label : {title.Label3, title.Label4, title.Label5}) {
      const QRect band(label->Left() * zoom, label->Top() * zoom, label->Width() * zoom, label->Height() * zoom);
      const auto white = [](QColor c) { return c == Qt::white; };
      const std::string caption = label->Caption();
      ShownLine shown{.text = caption, .line = InkColumns(Shown(title), band, white), .words = {}};
      for (const std::string& word : Words(caption)) {
        label->SetCaption(word);
        shown.words.push_back(InkColumns(Shown(title), band, white));
      }
      label->SetCaption(caption);
      ExpectWordsApart(shown, kWordGap * zoom);
    }
    title.Hide();
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, WordSpacing, ::testing::ValuesIn(CatalogueLanguages()), LanguageName);

}  // namespace
