#pragma once

#include <QObject>

namespace qt {

// Turns SIGTERM (a session ending, a service manager stopping the program) into an orderly quit
// of the message loop, so the program ends with exit code 0 as when its window is closed.
class TerminationWatch : public QObject {
  Q_OBJECT

 public:
  explicit TerminationWatch(QObject* parent = nullptr);
  ~TerminationWatch() override;

 private:
  static void OnSignal(int signal);
};

}  // namespace qt
