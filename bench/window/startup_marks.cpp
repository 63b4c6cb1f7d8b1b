/*
 * Writes timestamped progress lines to standard output and ends the process at the watched
 * window's first paint. The probe filters events on the application object, which therefore must
 * exist before the probe does.
 */
#include "startup_marks.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <ctime>

void ReportMark(std::string_view mark) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  char line[128];
  const int length =
      std::snprintf(line, sizeof line, "%.*s %lld %ld\n", static_cast<int>(mark.size()),
                    mark.data(), now.tv_sec * 1'000'000'000LL + now.tv_nsec, usage.ru_maxrss);
  // Unbuffered, so that nothing is lost when the process ends with _exit.
  if (write(STDOUT_FILENO, line, static_cast<size_t>(length)) != length) {
    // The nonzero status makes the waiting parent reject this run.
    _exit(2);
  }
}

FirstPaintProbe::FirstPaintProbe(const QWidget& window) : window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
}

// An application-wide filter runs before the receiver handles the event, so the mark falls just
// before painting begins.
bool FirstPaintProbe::eventFilter(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::Paint && receiver->isWidgetType() &&
      static_cast<QWidget*>(receiver)->window() == &window_) {
    ReportMark("paint");
    _exit(0);
  }
  return false;
}
