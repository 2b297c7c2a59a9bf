// The error report's box as a host shows it: its text, a stop icon and
// one OK button, modal for the whole program; timers keep ticking while it
// is up.
#pragma once

// How a showing of the box ends, as recordings keep it (the desktop host's
// numbers): by its OK button, or cancelled as the program ends.
constexpr int kReportClosedByOk = 0x400;
constexpr int kReportCancelled = 0x400000;

class MessageBoxPeer {
 public:
  virtual ~MessageBoxPeer() = default;
  // Shows the box until it is closed; returns how it was closed:
  // kReportClosedByOk or kReportCancelled.
  virtual int Exec() = 0;
  // Closes the box as its OK button does.
  virtual void Close() = 0;
  // Ends the showing with kReportCancelled.
  virtual void Cancel() = 0;
};
