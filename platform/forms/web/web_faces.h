// The faces of text boxes and push buttons on the page: the page's own
// text area and button, covering their control.
#pragma once

#include "platform/forms/host/face_peer.h"

class WebTextBox final : public TextBoxPeer {
 public:
  WebTextBox(TextBoxInput& box, int control);
  ~WebTextBox() override;

  // A key going down in the box, as the page names it; whether the box takes it.
  bool KeyDown(const std::string& key, const std::string& typed, int modifiers);

  void SetSize(int, int) override {}
  void SetFrame(bool framed) override;
  void SetVerticalScrollBar(bool shown) override;
  void SetWordWrap(bool wordWrap) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetLook(const FontFace& font, TColor background, TColor text) override;
  void Type(const TypedKey& key) override;

 private:
  void SetStyle();

  TextBoxInput& box_;
  int control_;
  bool framed_ = true;
  bool scrollBar_ = false;
  bool wordWrap_ = true;
};

class WebPushButton final : public PushButtonPeer {
 public:
  WebPushButton(PushButtonInput& button, int control);
  ~WebPushButton() override;

  PushButtonInput& Button() const { return button_; }

  void SetSize(int, int) override {}
  void SetCaption(const std::string& caption) override;
  void SetFont(const FontFace& font) override;
  void SetDefault(bool isDefault) override;

 private:
  PushButtonInput& button_;
  int control_;
};
