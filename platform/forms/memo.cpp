#include "platform/forms/memo.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringList>
#include <string>

#include "platform/forms/dispatch.h"
#include "platform/forms/font_height.h"
#include "platform/forms/qt/qt_convert.h"
#include "platform/forms/system_colors.h"

namespace {

// Takes the key presses of a text box to the dispatch point first, which
// may hold them back (a replay does).
class KeyGate final : public QObject {
 public:
  KeyGate(TMemo& memo, QObject* parent) : QObject(parent), memo_(memo) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const std::string text = key.text().toStdString();
    // The modifiers held as the key went down: QKeyEvent::modifiers() flips
    // the bit of a modifier key's own press, so it would not read back the
    // same from a key event made with it.
    const Qt::KeyboardModifiers held = static_cast<const QInputEvent&>(key).modifiers();
    const Event typed{.kind = EventKind::Key,
                      .sender = &memo_,
                      .value = key.key(),
                      .modifiers = uint32_t(held.toInt()),
                      .text = text};
    return !Dispatch(typed, [] {});
  }

 private:
  TMemo& memo_;
};

}  // namespace

TMemo::TMemo(TWinControl& parent) : TWidgetControl(parent), edit_(new QPlainTextEdit(Widget())) {
  Host(edit_);
  edit_->installEventFilter(new KeyGate(*this, edit_));
  edit_->setTabChangesFocus(true);
  // Words stay whole where they fit; Japanese breaks between characters.
  edit_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetScrollBars(ssNone);
  SetColor(clWindow);  // also gives the box its font
}

void TMemo::SetBorderStyle(TBorderStyle borderStyle) {
  edit_->setFrameShape(borderStyle == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  edit_->setVerticalScrollBarPolicy(scrollBars == ssVertical ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool wordWrap) {
  edit_->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text.append(ToQString(line));
  edit_->setPlainText(text.join(QLatin1Char('\n')));
}

std::string TMemo::Text() const { return edit_->toPlainText().toStdString(); }

void TMemo::AppearanceChanged() {
  edit_->setFont(ToQFont(Font, Zoom()));
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, ToQColor(Color()));
  palette.setColor(QPalette::Text, ToQColor(Font.Color()));
  edit_->setPalette(palette);
}
