// The error report on the page's message box: modal, over every window.
#pragma once

#include <string>

#include "platform/forms/host/message_box_peer.h"
#include "platform/forms/web/web_loop.h"

class WebErrorBox final : public MessageBoxPeer {
 public:
  // Over the window `over` (0: over the page).
  WebErrorBox(const std::string& caption, const std::string& text, int over);
  ~WebErrorBox() override;

  int Exec() override;
  void Close() override { End(kReportClosedByOk); }
  void Cancel() override { End(kReportCancelled); }

 private:
  void End(int result);

  int window_;
  int over_;
  WebEventLoop loop_;
  int result_ = kReportCancelled;
};
