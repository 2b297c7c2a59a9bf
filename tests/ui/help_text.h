// The help text as its box holds it: rows, lines and paragraphs.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <vector>

// The rows the box shows one line of text in.
inline int Rows(QPlainTextEdit& edit, const QString& line) {
  edit.setPlainText(line);
  const QTextBlock block = edit.document()->firstBlock();
  edit.document()->documentLayout()->blockBoundingRect(block);  // lays the block out
  return block.layout()->lineCount();
}

// What stands between paragraphs: an empty line or one ideographic space.
inline bool IsSeparator(const std::string& line) { return line.empty() || line == "\u3000"; }

// The help text's paragraphs, each its lines joined by line breaks, and the
// separators, in their order: {"", paragraph} for a paragraph, {separator,
// ""} for a separator.
struct HelpPart {
  std::string separator, paragraph;
  bool operator==(const HelpPart&) const = default;
};
inline std::vector<HelpPart> HelpParts(const std::vector<std::string>& lines) {
  std::vector<HelpPart> parts;
  bool inParagraph = false;
  for (const std::string& line : lines) {
    if (IsSeparator(line)) {
      parts.push_back({line, ""});
      inParagraph = false;
    } else if (inParagraph) {
      parts.back().paragraph += "\n" + line;
    } else {
      parts.push_back({"", line});
      inParagraph = true;
    }
  }
  return parts;
}

// The lines of a text.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t begin = 0;;) {
    const size_t end = text.find('\n', begin);
    lines.push_back(text.substr(begin, end - begin));
    if (end == std::string::npos) return lines;
    begin = end + 1;
  }
}
