/*
 * Joins Qt's text edit and push button to the controls behind them: calls from the control become
 * widget settings, while key presses and clicks go back to the control. A key press meets the
 * event filter first, so the control decides before the editor acts; keys given to Type take the
 * same path.
 */
#include "platform/forms/qt/faces.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPalette>

#include "platform/forms/qt/qt_convert.h"

TextBoxFace::TextBoxFace(TextBoxInput& box, QWidget* on) : QPlainTextEdit(on), box_(box) {
  // A child made on a parent that is already visible stays hidden until shown.
  show();
  // The box filters its own events, which puts KeyTyped ahead of the editor's key handling.
  installEventFilter(this);
  setTabChangesFocus(true);
  // Words stay whole where they fit; Japanese breaks between characters.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool TextBoxFace::eventFilter(QObject* watched, QEvent* event) {
  if (watched != this || event->type() != QEvent::KeyPress) return QPlainTextEdit::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // The modifiers held as the key went down: QKeyEvent::modifiers() flips
  // the bit of a modifier key's own press, so it would not read back the
  // same from a key event made with it.
  const Qt::KeyboardModifiers held = static_cast<const QInputEvent&>(key).modifiers();
  // Returning true stops the event, so the editor does not see a key for which KeyTyped returns
  // false.
  return !box_.KeyTyped(TypedKey{key.key(), uint32_t(held.toInt()), key.text().toStdString()});
}

void TextBoxFace::SetFrame(bool framed) { setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame); }

void TextBoxFace::SetVerticalScrollBar(bool shown) {
  setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextBoxFace::SetWordWrap(bool wordWrap) {
  setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TextBoxFace::SetText(const std::string& text) { setPlainText(ToQString(text)); }

std::string TextBoxFace::Text() const { return toPlainText().toStdString(); }

void TextBoxFace::SetLook(const FontFace& font, TColor background, TColor text) {
  setFont(ToQFont(font));
  QPalette colors = palette();
  colors.setColor(QPalette::Base, ToQColor(background));
  colors.setColor(QPalette::Text, ToQColor(text));
  setPalette(colors);
}

void TextBoxFace::Type(const TypedKey& typed) {
  // Built from the same three values that eventFilter reads, so KeyTyped receives the key as it
  // was recorded in typed.
  QKeyEvent key(QEvent::KeyPress, typed.code, Qt::KeyboardModifiers::fromInt(int(typed.modifiers)),
                QString::fromUtf8(typed.text.data(), qsizetype(typed.text.size())));
  // Handled in full before sendEvent returns, so an event on the stack will do.
  QCoreApplication::sendEvent(this, &key);
}

PushButtonFace::PushButtonFace(PushButtonInput& button, QWidget* on) : QPushButton(on) {
  show();
  // The lambda keeps a reference, so button must still exist whenever a click arrives.
  connect(this, &QPushButton::clicked, [&button] { button.Pressed(); });
}

void PushButtonFace::SetCaption(const std::string& caption) { setText(ToQString(caption)); }

void PushButtonFace::SetFont(const FontFace& font) { setFont(ToQFont(font)); }
