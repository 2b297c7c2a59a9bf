/*
 * Sets how long a hint waits and how long it stays. A proxy style answers Qt's question about the
 * delay, and an application-wide event filter shows the tooltip itself so that it can pass its own
 * display time. PrepareHints installs both and needs the QApplication to exist already.
 */
#include "platform/forms/qt/hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

#include "platform/forms/control.h"

namespace {

// The desktop's style, with the hint's pause.
class HintPauseStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintPause;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Shows a widget's hint for kHintHidePause rather than Qt's ten seconds and more.
class HintShower : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A widget with no hint of its own leaves the event to Qt, which offers it to the parent
    // widget next.
    if (!widget || widget->toolTip().isEmpty()) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget, QRect(),
                       kHintHidePause);
    // Stops the event here; otherwise Qt would show the text again with its default time.
    return true;
  }
};

}  // namespace

void PrepareHints(QApplication& qt) {
  // The base style is made afresh from its name, because a proxy takes ownership of its base and
  // setStyle deletes the application's old style.
  QApplication::setStyle(new HintPauseStyle(QApplication::style()->name()));
  qt.installEventFilter(new HintShower(&qt));
}
