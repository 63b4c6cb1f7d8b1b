// Qt's own checks of the window as it starts: which widgets carry hints, and the end of the message
// loop.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "toolkit/qt/Application.h"
#include "window/started_window_test.h"

namespace {

// The started window: the active one.
QWidget& Window() { return *QApplication::activeWindow(); }

TEST_F(StartupTest, OnlyTheLinkAndTheFlagsHaveHints) {
  QStringList hinted;
  for (const QWidget* widget : Window().findChildren<QWidget*>()) {
    if (!widget->toolTip().isEmpty()) {
      hinted.append(widget->objectName());
    }
  }
  hinted.sort();
  EXPECT_EQ(hinted, QStringList({"BoutonEn", "BoutonFr", "LienWeb"}));
}

TEST_F(StartupTest, ClosingTheWindowEndsTheMessageLoopWithExitCodeZero) {
  QWidget& window = Window();
  QTimer::singleShot(0, &window, [&window] { window.close(); });
  EXPECT_EQ(qt::Application::Instance()->Run(), 0);
}

}  // namespace
