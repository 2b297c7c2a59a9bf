/*
 * Shows a message box and waits in its own loop until Close or Cancel stores a result and quits
 * that loop.
 */
#include "platform/forms/web/web_error_box.h"

WebErrorBox::WebErrorBox(const std::string& caption, const std::string& text, int over)
    : window_(host_message_box_create(text.c_str(), caption.c_str())), over_(over) {
  ThePage().errorBoxes[window_] = this;
}

WebErrorBox::~WebErrorBox() {
  ThePage().errorBoxes.erase(window_);
  host_window_destroy(window_);
}

int WebErrorBox::Exec() {
  // Clears the answer of an earlier run.
  result_ = kReportCancelled;
  host_window_show(window_, over_);
  loop_.Exec();
  host_window_hide(window_);
  return result_;
}

void WebErrorBox::End(int result) {
  result_ = result;
  loop_.Quit();
}
