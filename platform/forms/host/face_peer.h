// The ready-made face of a text box or a push button: a host's own widget
// that covers the whole control and draws all of it. Each kind is made on
// the control's own peer and owned by the control.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/font_face.h"
#include "platform/forms/host/input.h"
#include "platform/graphics/color.h"

// What every face has.
class FacePeer {
 public:
  virtual ~FacePeer() = default;
  // The size in screen pixels, from the control's top left.
  virtual void SetSize(int width, int height) = 0;
};

// What a text box's face hands its control.
class TextBoxInput {
 public:
  // A key typed into the box; whether it goes on into the text.
  virtual bool KeyTyped(const TypedKey& key) = 0;

 protected:
  ~TextBoxInput() = default;
};

// An editable, multi-line text: Enter makes a line break, Tab moves on to
// the next control; only a vertical scroll bar, if any.
class TextBoxPeer : public FacePeer {
 public:
  virtual void SetFrame(bool framed) = 0;
  virtual void SetVerticalScrollBar(bool shown) = 0;
  // Wrapping at the box's width where words or characters allow, or none.
  virtual void SetWordWrap(bool wordWrap) = 0;
  // The text, lines joined by "\n".
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  // The font and the plain colours of the background and the text.
  virtual void SetLook(const FontFace& font, TColor background, TColor text) = 0;
  // Types a key into the box as the keyboard does, through KeyTyped.
  virtual void Type(const TypedKey& key) = 0;
};

// What a push button's face hands its control.
class PushButtonInput {
 public:
  // A click, the space bar or, as the default button, Enter pressed it.
  virtual void Pressed() = 0;

 protected:
  ~PushButtonInput() = default;
};

// A push button in the desktop's own colours.
class PushButtonPeer : public FacePeer {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetFont(const FontFace& font) = 0;
  // Whether Enter anywhere in the window but a text box presses it.
  virtual void SetDefault(bool isDefault) = 0;
};
