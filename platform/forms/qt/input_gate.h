// Holds back the window system's input to every window of the program, and
// its close requests as an InputHold decides.
#pragma once

#include <QObject>

#include "platform/forms/host/host.h"

class InputGate final : public QObject {
 public:
  explicit InputGate(InputHold& hold) : hold_(hold) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  InputHold& hold_;
};
