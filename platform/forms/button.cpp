#include "platform/forms/button.h"

#include <QPushButton>

#include "platform/forms/dispatch.h"
#include "platform/forms/font_height.h"
#include "platform/forms/qt/qt_convert.h"

namespace {

// The form a control sits on, through the panels that hold it.
TForm* ParentForm(const TControl& control) {
  TWinControl* holder = control.Parent();
  while (const auto* panel = dynamic_cast<const TControl*>(holder)) holder = panel->Parent();
  return dynamic_cast<TForm*>(holder);
}

}  // namespace

TButton::TButton(TWinControl& parent) : TWidgetControl(parent), button_(new QPushButton(Widget())) {
  Host(button_);
  QObject::connect(button_, &QPushButton::clicked, [this] { Click(); });
  AppearanceChanged();
}

void TButton::SetDefault(bool isDefault) { button_->setDefault(isDefault); }

void TButton::AppearanceChanged() {
  // A button keeps the desktop's button colours.
  button_->setText(ToQString(Caption()));
  button_->setFont(ToQFont(Font, Zoom()));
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
