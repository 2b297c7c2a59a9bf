/*
 * Turns SIGTERM, SIGINT and SIGHUP into a close request for the main form. The handler notes the
 * number and writes a byte to a pipe; a notifier on the event loop drains the pipe and delivers
 * the request from there, outside the handler.
 */
#include "platform/forms/qt/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "platform/forms/application.h"
#include "platform/forms/deliver.h"

namespace {

// The handler only writes a byte into this pipe; the event loop reads it.
int Pipe[2] = {-1, -1};
volatile std::sig_atomic_t Received = 0;

void OnSignal(int number) {
  // The signal is blocked while its handler runs, so the raised one takes its default action on
  // return.
  if (Received != 0) {
    std::signal(number, SIG_DFL);
    std::raise(number);
    return;
  }
  Received = number;
  // write may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char byte = 0;
  (void)!::write(Pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void EndOnSignals() {
  if (Pipe[0] >= 0 || ::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char byte;
    while (::read(Pipe[0], &byte, 1) > 0) {
    }
    if (Application && Application->MainForm()) {
      DeliverEvent(Event{EventKind::CloseRequest, Application->MainForm()});
    }
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(number, &action, nullptr);
}

int EndSignal() { return Received; }
