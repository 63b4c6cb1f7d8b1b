#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows a top-level widget and waits until it is the active window, as after a user's click.
// Where the system does not let a program activate its window (Wayland), the compositor
// activates a new one when it maps it.
inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  // The application's own record: a Wayland window counts itself active as soon as the keyboard
  // enters it, before the application has heard of it.
  return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

// Whether a program may activate a window of its own again; on Wayland only the compositor
// decides which window is active.
inline bool ProgramMayActivateItsWindow() {
  return QApplication::platformName() != QLatin1String("wayland");
}
