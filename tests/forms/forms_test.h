// What the forms tests share: the capture of failure reports, mouse and
// keyboard input sent the way the window system sends it, and modal showings
// driven from inside.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"
#include "platform/forms/qt/widgets.h"

// Collects the messages handed to Application->OnException during a test,
// and ends the program if a modal showing or a run never ends.
class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Application->OnException;
    Application->OnException = [this](const std::exception& e) { reports.push_back(e.what()); };
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
      std::fprintf(stderr, "%s: still waiting after 10 s\n",
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
      std::_Exit(EXIT_FAILURE);
    });
    watchdog_.start(10000);
  }
  void TearDown() override { Application->OnException = saved_; }

  std::vector<std::string> reports;

 private:
  std::function<void(const std::exception&)> saved_;
  QTimer watchdog_;
};

// Handles events until done() holds; false if it never does.
inline bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

// Shows a form and waits until the window system shows it.
inline void ShowAndExpose(TForm& form) {
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
}

inline QWindow* WindowOf(TForm& form) { return WidgetOf(form)->windowHandle(); }

// Mouse input at a client position of the form, through the window system.
inline void Press(TForm& form, Qt::MouseButton button, QPoint at) {
  QTest::mousePress(WindowOf(form), button, Qt::NoModifier, at);
}
inline void Release(TForm& form, Qt::MouseButton button, QPoint at) {
  QTest::mouseRelease(WindowOf(form), button, Qt::NoModifier, at);
}
inline void Click(TForm& form, Qt::MouseButton button, QPoint at) {
  Press(form, button, at);
  Release(form, button, at);
}
inline void Move(TForm& form, QPoint to) { QTest::mouseMove(WindowOf(form), to); }

// Keyboard input to the form's window, through the window system: it goes
// to the control that has the focus and on to its parents if left alone.
inline void Key(TForm& form, Qt::Key key) { QTest::keyClick(WindowOf(form), key); }
inline void Type(TForm& form, const std::string& text) {
  for (char c : text) QTest::keyClick(WindowOf(form), c);
}

// Makes form a 100 x 60 dialog with a bar of 20 pixels along its bottom
// holding a label at (5, 2), 40 x 16.
inline void MakeBarForm(TForm& form, TPanel*& bar, TLabel*& label) {
  form.SetBorderStyle(bsDialog);
  form.SetClientWidth(100);
  form.SetClientHeight(60);
  bar = new TPanel(form);
  bar->SetHeight(20);
  bar->SetAlign(alBottom);
  label = new TLabel(*bar);
  label->SetBounds(5, 2, 40, 16);
}

// The Qt widget that draws a text box or a button.
inline QWidget* Face(const TControl& control) {
  return WidgetOf(control)->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Shows the dialog modally and, once it is on screen, runs whileShown; then
// closes it as its close box does, unless that ended the showing already.
// Returns the dialog's result.
inline TModalResult ShowModalWhile(TForm& dialog, const std::function<void()>& whileShown) {
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dialog)));
    whileShown();
    if (dialog.ModalResult() == mrNone) dialog.Close();
  });
  return dialog.ShowModal();
}
