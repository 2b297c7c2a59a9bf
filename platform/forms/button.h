// A push button showing Caption in Font. A click, the space bar while it has
// the focus and, for the form's default button, Enter anywhere in the form
// (except in a text box) press it: OnClick runs, then a ModalResult other
// than mrNone becomes the form's, which ends a modal showing.
#pragma once

#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/widget_control.h"

// A push button.
class TButton : public TWidgetControl, private PushButtonInput {
 public:
  // A button that is not the default and carries no result.
  explicit TButton(TWinControl& parent);

  // Whether Enter anywhere in the form presses this button.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  // The result the button gives its form when pressed; mrNone gives none.
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  // What a press does.
  void Click();

 protected:
  // Gives the button its caption and font.
  void AppearanceChanged() override;

 private:
  void Pressed() override { Click(); }

  std::unique_ptr<PushButtonPeer> button_;
  bool default_ = false;
  TModalResult modalResult_ = mrNone;
};
