#include <QApplication>
#include <QTest>
#include <QTimer>

#include "support/floating_point_probe.h"
#include "toolkit/qt/Application.h"
#include "window/ApplicationSetup.h"
#include "window_fixture.h"

namespace {

using StartupTest = WindowTest;

// The numbers the core computes under the start-up's setting are checked with the core; here,
// that the program's start-up loads it over whatever was in force.
TEST(StartUpSetting, LoadsTheFloatingPointSettingOverAForeignOne) {
  LoadForeignFloatingPointSetting();
  SetUpApplication(*qt::Application::Instance());
  EXPECT_TRUE(ProgramFloatingPointSettingInForce());
}

TEST_F(StartupTest, StartsWithZerosInFrenchAndComputesNothing) {
  EXPECT_EQ(FieldTexts(), QStringList(5, QStringLiteral("0")));
  for (const char* name : {"Altitude1", "Distance1", "Altitude2", "Distance2", "Distance3"}) {
    EXPECT_FALSE(Field(name).Modified()) << name;
  }
  EXPECT_EQ(LastEditedSide, SideObserver);
  EXPECT_EQ(Label("LabHaut").text(), QStringLiteral("Hauteur en m"));
  EXPECT_EQ(Label("LabPoint").text(), QStringLiteral("Point observé"));
  EXPECT_EQ(Label("LienWeb").toolTip(), QStringLiteral("Aller sur le site Internet"));
  EXPECT_EQ(Label("Label8").text(), QStringLiteral("Version 1.0 du 26 mai 2002"));
  EXPECT_TRUE(Button("BoutonFr").isChecked());
  EXPECT_FALSE(Button("BoutonEn").isChecked());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Sightmere"));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(StartupTest, FocusStartsInObserverHeightWithItsTextSelected) {
  EXPECT_EQ(QApplication::focusWidget(), &Field("Altitude1"));
  EXPECT_EQ(Field("Altitude1").selectedText(), QStringLiteral("0"));
}

TEST_F(StartupTest, OnlyTheLinkAndTheFlagsHaveHints) {
  QStringList hinted;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->toolTip().isEmpty()) {
      hinted.append(widget->objectName());
    }
  }
  hinted.sort();
  EXPECT_EQ(hinted, QStringList({"BoutonEn", "BoutonFr", "LienWeb"}));
}

TEST_F(StartupTest, TabVisitsTheFiveFieldsInOrderAndWraps) {
  const QStringList forward = {"Distance1", "Altitude2", "Distance2", "Distance3", "Altitude1"};
  for (const QString& expected : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), expected);
    // Entering a field with the keyboard selects its whole text.
    EXPECT_EQ(Field(expected.toLatin1()).selectedText(), QStringLiteral("0"));
  }
  const QStringList backward = {"Distance3", "Distance2", "Altitude2", "Distance1", "Altitude1"};
  for (const QString& expected : backward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), expected);
  }
}

TEST_F(StartupTest, ClosingTheWindowEndsTheMessageLoopWithExitCodeZero) {
  QTimer::singleShot(0, window, [this] { window->close(); });
  EXPECT_EQ(qt::Application::Instance()->Run(), 0);
}

}  // namespace
