// The rows the desktop's help dialog wraps its text into at its text box's
// width, one a line, empty rows as empty lines: what the page's text box
// must break its lines into. Run in the folder of the tile sheet; the one
// argument, when given, is the language of the texts, as --lang takes it.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdio>

#include "app/window_set.h"
#include "platform/forms/application.h"
#include "platform/lang/language.h"
#include "ui/Unit2.h"

int main(int argc, char** argv) {
  if (argc > 1 && !SetLanguage(argv[1])) return 2;
  TApplication application(argc, argv);
  if (!CreateWindowSet()) return 1;
  Unit2::HelpDlg->Show();
  QApplication::processEvents();
  for (QWidget* widget : QApplication::allWidgets()) {
    const auto* box = qobject_cast<QPlainTextEdit*>(widget);
    if (!box) continue;
    // The box lays out only the rows it shows until asked for the rest.
    const auto* layouts = qobject_cast<QPlainTextDocumentLayout*>(box->document()->documentLayout());
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
      layouts->ensureBlockLayout(block);
      const QTextLayout* layout = block.layout();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        std::printf("%s\n", block.text().mid(line.textStart(), line.textLength()).toUtf8().constData());
      }
      if (layout->lineCount() == 0) std::printf("\n");
    }
  }
  return 0;
}
