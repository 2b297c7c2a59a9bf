/*
 * Passes text and settings on to the host's text box face without keeping a copy; typed keys come
 * back through KeyTyped, which decides whether they enter the text.
 */
#include "platform/forms/memo.h"

#include "platform/forms/dispatch.h"
#include "platform/forms/font_face.h"
#include "platform/forms/host/host.h"
#include "platform/forms/system_colors.h"

TMemo::TMemo(TWinControl& parent) : TWidgetControl(parent), edit_(TheHost().MakeTextBox(*this, Peer())) {
  TakeFace(*edit_);
  SetScrollBars(ssNone);
  SetColor(clWindow);  // also gives the box its font
}

bool TMemo::KeyTyped(const TypedKey& key) {
  const Event typed{.kind = EventKind::Key,
                    .sender = this,
                    .value = key.code,
                    .modifiers = key.modifiers,
                    .text = key.text};
  // Nothing to run here: the face itself inserts the key when this returns true.
  return Dispatch(typed, [] {});
}

void TMemo::SetBorderStyle(TBorderStyle borderStyle) { edit_->SetFrame(borderStyle != bsNone); }

void TMemo::SetScrollBars(TScrollStyle scrollBars) { edit_->SetVerticalScrollBar(scrollBars == ssVertical); }

void TMemo::SetWordWrap(bool wordWrap) { edit_->SetWordWrap(wordWrap); }

void TMemo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Breaks go between lines only: "a" and "b" give "a\nb", no lines an empty text.
    if (i > 0) text += '\n';
    text += lines[i];
  }
  edit_->SetText(text);
}

std::string TMemo::Text() const { return edit_->Text(); }

void TMemo::AppearanceChanged() {
  // The font is resolved at Zoom() because the face is measured in screen pixels.
  edit_->SetLook(ResolveFont(Font, Zoom()), ColorToRGB(Color()), ColorToRGB(Font.Color()));
}
