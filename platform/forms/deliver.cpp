/*
 * Turns a recorded or made-up Event into the call its target would get from real input.
 * DeliverEvent picks the target type by the event kind and a dynamic_cast of the sender, and
 * returns false if the kind is not handled or the sender is null or of another type. Handlers run
 * through Dispatch, here or inside the target's own method; true means the event found its target,
 * not that a handler was set.
 */
#include "platform/forms/deliver.h"

#include "platform/forms/button.h"
#include "platform/forms/control.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/form.h"
#include "platform/forms/memo.h"
#include "platform/forms/timer.h"

namespace {

// The mouse events a form and a control share.
template <class Target>
void RaiseMouse(Target& target, const Event& event) {
  // DeliverEvent passes only MouseDown and Click, so the other branch is a click.
  if (event.kind == EventKind::MouseDown) {
    Dispatch(event, [&] {
      if (target.OnMouseDown) target.OnMouseDown(&target, event.button, event.shift, event.x, event.y);
    });
  } else {
    Dispatch(event, [&] {
      if (target.OnClick) target.OnClick(&target);
    });
  }
}

}  // namespace

bool DeliverEvent(const Event& event) {
  TObject* sender = event.sender;
  switch (event.kind) {
    case EventKind::Timer:
      if (auto* timer = dynamic_cast<TTimer*>(sender)) {
        timer->Tick();
        return true;
      }
      return false;
    case EventKind::MouseMove:
      if (auto* form = dynamic_cast<TForm*>(sender)) {
        Dispatch(event, [&] {
          if (form->OnMouseMove) form->OnMouseMove(form, event.shift, event.x, event.y);
        });
        return true;
      }
      return false;
    case EventKind::MouseDown:
    case EventKind::Click:
      // Buttons are tested first because a TButton is also a TControl, and RaiseMouse would run
      // OnClick without passing on the ModalResult. A MouseDown on a button takes the control
      // branch below.
      if (auto* button = dynamic_cast<TButton*>(sender); button && event.kind == EventKind::Click) {
        button->Click();
      } else if (auto* form = dynamic_cast<TForm*>(sender)) {
        RaiseMouse(*form, event);
      } else if (auto* control = dynamic_cast<TControl*>(sender)) {
        RaiseMouse(*control, event);
      } else {
        return false;
      }
      return true;
    case EventKind::CloseRequest:
      if (auto* form = dynamic_cast<TForm*>(sender)) {
        Dispatch(event, [form] { form->Close(); });
        return true;
      }
      return false;
    case EventKind::Key:
      if (auto* memo = dynamic_cast<TMemo*>(sender)) {
        // Through the text box's own key handling, as typed.
        memo->Type(TypedKey{event.value, event.modifiers, std::string(event.text)});
        return true;
      }
      return false;
    default: return false;
  }
}
