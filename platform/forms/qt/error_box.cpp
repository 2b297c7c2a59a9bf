#include "platform/forms/qt/error_box.h"

#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include "platform/forms/qt/qt_convert.h"

static_assert(kReportClosedByOk == QMessageBox::Ok && kReportCancelled == QMessageBox::Cancel);

ErrorBox::ErrorBox(const std::string& caption, const std::string& text, const QWidget* over)
    : box_(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok) {
  box_.setWindowModality(Qt::ApplicationModal);
  // In front of the window in use, on desktops that stack by window parent.
  if (over) {
    box_.winId();  // makes the window handle
    box_.windowHandle()->setTransientParent(over->windowHandle());
  }
}

void ErrorBox::Close() { box_.button(QMessageBox::Ok)->click(); }
