/*
 * Puts the page's own text area and button over a control, under that control's number. Input from
 * the page finds these objects through the registry, which they enter when made and leave when
 * destroyed. Settings go the other way, straight to the page.
 */
#include "platform/forms/web/web_faces.h"

#include <cstdlib>

#include "platform/forms/web/imports.h"
#include "platform/forms/web/page_keys.h"
#include "platform/forms/web/page_objects.h"
#include "platform/forms/web/web_painter.h"

WebTextBox::WebTextBox(TextBoxInput& box, int control) : box_(box), control_(control) {
  host_textbox_create(control_);
  ThePage().textBoxes[control_] = this;
}

WebTextBox::~WebTextBox() { ThePage().textBoxes.erase(control_); }

bool WebTextBox::KeyDown(const std::string& key, const std::string& typed, int modifiers) {
  // The key is put in the desktop's terms before the form sees it, so its handler gets the same
  // codes from the page as from a call of Type.
  return box_.KeyTyped(TypedKey{DesktopKeyCode(key), DesktopModifiers(modifiers), typed});
}

// The page takes the three settings together, so they are kept here and each setter sends them
// all.
void WebTextBox::SetStyle() { host_textbox_set_style(control_, framed_, scrollBar_, wordWrap_); }

void WebTextBox::SetFrame(bool framed) {
  framed_ = framed;
  SetStyle();
}

void WebTextBox::SetVerticalScrollBar(bool shown) {
  scrollBar_ = shown;
  SetStyle();
}

void WebTextBox::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  SetStyle();
}

void WebTextBox::SetText(const std::string& text) { host_textbox_set_text(control_, text.c_str()); }

std::string WebTextBox::Text() const {
  char* text = host_textbox_text(control_);
  // Copied before the page's buffer is freed.
  std::string kept = text;
  free(text);
  return kept;
}

void WebTextBox::SetLook(const FontFace& font, TColor background, TColor text) {
  host_textbox_set_look(control_, font.name.c_str(), PageFontPixels(font), PageFontStyle(font), background, text);
}

void WebTextBox::Type(const TypedKey& key) {
  // The form's handler sees the key first, as with a real one, and a key it refuses is not typed.
  // For a real key the page learns the answer from KeyDown's result.
  if (!box_.KeyTyped(key)) return;
  host_textbox_type(control_, PageKeyName(key.code, key.text).c_str(), key.text.c_str());
}

WebPushButton::WebPushButton(PushButtonInput& button, int control) : button_(button), control_(control) {
  // The button starts without a caption; SetCaption gives it one.
  host_button_create(control_, "");
  ThePage().buttons[control_] = this;
}

WebPushButton::~WebPushButton() { ThePage().buttons.erase(control_); }

void WebPushButton::SetCaption(const std::string& caption) { host_button_set_caption(control_, caption.c_str()); }

void WebPushButton::SetFont(const FontFace& font) {
  host_button_set_font(control_, font.name.c_str(), PageFontPixels(font), PageFontStyle(font));
}

void WebPushButton::SetDefault(bool isDefault) { host_button_set_default(control_, isDefault); }
