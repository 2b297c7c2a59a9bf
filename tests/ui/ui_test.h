// What the front end's tests share, beside the forms tests' input helpers:
// modal showings driven from a timer, and counting how often a window comes up.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QEvent>
#include <QWidget>
#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/qt/widgets.h"
#include "tests/forms/forms_test.h"

// Runs `action` once `form` is shown (from inside its modal loop).
inline void WhenShown(TForm& form, std::function<void()> action) {
  QTimer::singleShot(0, [&form, action] {
    if (WaitFor([&] { return form.Visible(); })) action();
  });
}

// Counts the times a window is shown while the counter lives.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(TForm& form) : widget_(WidgetOf(form)) { widget_->installEventFilter(this); }
  ~ShowCounter() override { widget_->removeEventFilter(this); }
  int shows = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }

 private:
  QWidget* widget_;
};
