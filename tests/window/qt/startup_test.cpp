// Qt's own checks of the window as it starts: the focus on reactivation, which widgets carry
// hints, and the end of the message loop.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "support/qt/show_active.h"
#include "toolkit/qt/Application.h"
#include "window/started_window_test.h"

namespace {

// The started window: the active one.
QWidget& Window() { return *QApplication::activeWindow(); }

TEST_F(StartupTest, FocusReturnsToItsFieldWhenTheWindowIsActiveAgain) {
  if (!ProgramMayActivateItsWindow()) {
    GTEST_SKIP() << "a Wayland client cannot activate its own window again";
  }
  QWidget& window = Window();
  user->PressTab(false);
  user->PressTab(false);
  ASSERT_EQ(user->FocusedField(), "Altitude2");

  QWidget other;
  ASSERT_TRUE(ShowActive(other));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(user->FocusedField(), "Altitude2");
}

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
