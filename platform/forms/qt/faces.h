// The ready-made faces of text boxes and push buttons: Qt's own widgets,
// made on the control's widget and covering it.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/forms/host/face_peer.h"

// A text box on a QPlainTextEdit. Its key presses go to the control first,
// which may hold them back.
class TextBoxFace final : public QPlainTextEdit, public TextBoxPeer {
 public:
  TextBoxFace(TextBoxInput& box, QWidget* on);

  void SetSize(int width, int height) override { setGeometry(0, 0, width, height); }
  void SetFrame(bool framed) override;
  void SetVerticalScrollBar(bool shown) override;
  void SetWordWrap(bool wordWrap) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetLook(const FontFace& font, TColor background, TColor text) override;
  void Type(const TypedKey& key) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TextBoxInput& box_;
};

// A push button on a QPushButton.
class PushButtonFace final : public QPushButton, public PushButtonPeer {
 public:
  PushButtonFace(PushButtonInput& button, QWidget* on);

  void SetSize(int width, int height) override { setGeometry(0, 0, width, height); }
  void SetCaption(const std::string& caption) override;
  void SetFont(const FontFace& font) override;
  void SetDefault(bool isDefault) override { setDefault(isDefault); }
};
