/*
 * Sorts the application's events by where they come from. Input from the window system is
 * swallowed, a close request from it is put to the InputHold together with the form window it is
 * aimed at, and everything else passes through untouched.
 */
#include "platform/forms/qt/input_gate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/forms/qt/form_window.h"

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove: return true;
    default: return false;
  }
}

// The form's window a close request is for: sent to the widget, or to its
// window handle; none for any other window.
const WindowPeer* FormWindowOf(QObject* watched) {
  // FormWindow declares no Q_OBJECT, so a dynamic_cast has to tell it from other widgets.
  if (auto* window = dynamic_cast<FormWindow*>(watched)) return window;
  if (auto* handle = qobject_cast<QWindow*>(watched)) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      // A handle that belongs to a top-level widget of another kind gives null, as the cast fails.
      if (widget->windowHandle() == handle) return dynamic_cast<FormWindow*>(widget);
    }
  }
  return nullptr;
}

}  // namespace

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
  // Events the program sends or posts itself are not spontaneous, so they still reach their
  // widgets while real input is held.
  if (!event->spontaneous()) return false;
  if (IsInput(event->type())) return true;
  if (event->type() != QEvent::Close) return false;
  // Returning true drops the event, so a refused close never reaches the window's closeEvent.
  return !hold_.CloseAllowed(FormWindowOf(watched));
}
