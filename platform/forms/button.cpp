#include "platform/forms/button.h"

#include "platform/forms/dispatch.h"
#include "platform/forms/font_face.h"
#include "platform/forms/host/host.h"

namespace {

// The form a control sits on, through the panels that hold it.
TForm* ParentForm(const TControl& control) {
  TWinControl* holder = control.Parent();
  while (const auto* panel = dynamic_cast<const TControl*>(holder)) holder = panel->Parent();
  return dynamic_cast<TForm*>(holder);
}

}  // namespace

TButton::TButton(TWinControl& parent)
    : TWidgetControl(parent), button_(TheHost().MakePushButton(*this, Peer())) {
  TakeFace(*button_);
  AppearanceChanged();
}

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  button_->SetDefault(isDefault);
}

void TButton::AppearanceChanged() {
  // A button keeps the desktop's button colours.
  button_->SetCaption(Caption());
  button_->SetFont(ResolveFont(Font, Zoom()));
}

void TButton::Click() {
  // A press held back (in a replay) gives no result either.
  bool admitted = false;
  Dispatch(Event{EventKind::Click, this}, [this, &admitted] {
    admitted = true;
    if (OnClick) OnClick(this);
  });
  if (!admitted || modalResult_ == mrNone) return;
  if (TForm* form = ParentForm(*this)) form->SetModalResult(modalResult_);
}
