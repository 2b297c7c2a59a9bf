// The error report on a QMessageBox: a stop icon, one OK button, modal for
// the whole program, in front of the window it comes up over.
#pragma once

#include <QMessageBox>
#include <string>

#include "platform/forms/host/message_box_peer.h"

class QWidget;

class ErrorBox final : public MessageBoxPeer {
 public:
  ErrorBox(const std::string& caption, const std::string& text, const QWidget* over);

  int Exec() override { return box_.exec(); }
  void Close() override;
  void Cancel() override { box_.done(QMessageBox::Cancel); }

 private:
  QMessageBox box_;
};
