// The help text as its box shows it: each stored line is one row of the box,
// and a line that its paragraph goes on from is full to the box's right edge.
#include <QPlainTextEdit>

#include "tests/ui/help_text.h"
#include "tests/ui/ui_test.h"
#include "ui/Unit2.h"

namespace {

const QString kIndent = QStringLiteral("\u3000");

// A help dialog of its own, shown, whose text box the test fills.
class HelpLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowAndExpose(dialog_);
    edit_ = static_cast<QPlainTextEdit*>(Face(*dialog_.Memo1));
    ASSERT_NE(edit_, nullptr);
  }
  void TearDown() override { dialog_.Hide(); }

  // The rows the box shows one line of text in.
  int Rows(const QString& line) { return ::Rows(*edit_, line); }

  Unit2::THelpDlg dialog_;
  QPlainTextEdit* edit_ = nullptr;
};

bool IsSeparator(const QString& line) { return ::IsSeparator(line.toStdString()); }

TEST_F(HelpLayout, EveryLineFitsTheBoxAndALineThatGoesOnFillsIt) {
  std::vector<QString> lines;
  for (const std::string& line : Unit2::HelpText()) lines.push_back(QString::fromStdString(line));
  int continued = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].toStdString());
    if (IsSeparator(lines[i])) continue;
    EXPECT_EQ(Rows(lines[i]), 1);
    if (i + 1 == lines.size() || IsSeparator(lines[i + 1])) continue;
    // The paragraph goes on in the next line, after its indent: its first
    // character would no longer fit in this one.
    ASSERT_TRUE(lines[i + 1].startsWith(kIndent));
    EXPECT_EQ(Rows(lines[i] + lines[i + 1].mid(kIndent.size(), 1)), 2);
    ++continued;
  }
  EXPECT_GT(continued, 20);
}

}  // namespace
