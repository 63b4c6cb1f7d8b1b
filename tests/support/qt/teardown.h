#pragma once

#include <QGuiApplication>
#include <QLatin1String>

// Qt 6.4's Wayland client can deadlock tearing its display down (its event thread left waiting
// for a read that never comes), after every test has run. On Wayland the test programs leave
// their application to the end of the process instead.
inline bool ApplicationTeardownMayHang() {
  return QGuiApplication::platformName() == QLatin1String("wayland");
}
