#pragma once

#include <QTest>
#include <QWidget>

// Shows a top-level widget and waits until it is the active window, as after a user's click.
inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}
