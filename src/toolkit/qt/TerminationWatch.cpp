/*
 * A SIGTERM handler sends one byte through a socket pair to the Qt message loop, where a notifier
 * reads it and quits the application as ordinary code.
 */
#include "toolkit/qt/TerminationWatch.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace qt {

namespace {
// The signal handler may only write to a descriptor; the message loop reads the other end.
int signalPipe[2] = {-1, -1};
}  // namespace

TerminationWatch::TerminationWatch(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
    // With no pair there is nothing to wake the loop, so no handler is installed and SIGTERM keeps
    // its current action.
    return;
  }
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [] {
    char byte = 0;
    if (::read(signalPipe[1], &byte, 1) == 1) {
      QCoreApplication::quit();
    }
  });
  struct sigaction action = {};
  action.sa_handler = &TerminationWatch::OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
}

TerminationWatch::~TerminationWatch() {
  // The default action returns before the ends close, so a late signal cannot write to a closed
  // descriptor.
  std::signal(SIGTERM, SIG_DFL);
  for (int& end : signalPipe) {
    if (end >= 0) {
      ::close(end);
      end = -1;
    }
  }
}

void TerminationWatch::OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace qt
