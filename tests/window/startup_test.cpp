#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "TApplication.h"
#include "show_active.h"
#include "window_fixture.h"

namespace {

struct Placement {
  const char* name;
  QRect geometry;
};

// Where the form puts each control inside the client area; labels size themselves, so for them
// only the top-left corner is fixed.
const Placement Fields[] = {
    {"Altitude1", {168, 32, 65, 21}}, {"Distance1", {168, 64, 65, 21}},
    {"Altitude2", {272, 32, 65, 21}}, {"Distance2", {272, 64, 65, 21}},
    {"Distance3", {216, 96, 65, 21}}, {"BoutonFr", {368, 25, 40, 30}},
    {"BoutonEn", {368, 73, 40, 30}},
};
const Placement Labels[] = {
    {"LabObs", {168, 8, 0, 0}},   {"LabPoint", {272, 8, 0, 0}},  {"LabHaut", {16, 40, 0, 0}},
    {"LabDist", {16, 72, 0, 0}},  {"LabTot", {96, 104, 0, 0}},   {"Label8", {8, 136, 0, 0}},
    {"Label7", {184, 136, 0, 0}}, {"LienWeb", {304, 136, 0, 0}},
};

using StartupTest = WindowTest;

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

TEST_F(StartupTest, FocusReturnsToItsFieldWhenTheWindowIsActiveAgain) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &Field("Altitude2"));

  QWidget other;
  ASSERT_TRUE(ShowActive(other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), &Field("Altitude2"));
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

TEST_F(StartupTest, ControlsSitWhereTheFormPutsThem) {
  for (const Placement& placement : Fields) {
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(placement.name));
    ASSERT_NE(widget, nullptr) << placement.name;
    EXPECT_EQ(widget->geometry(), placement.geometry) << placement.name;
  }
  for (const Placement& placement : Labels) {
    EXPECT_EQ(Label(placement.name).pos(), placement.geometry.topLeft()) << placement.name;
  }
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

TEST_F(StartupTest, AClickIntoAFieldOnlyPlacesTheCaret) {
  TEdit& field = Field("Distance2");
  QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 4, field.height() / 2));
  EXPECT_EQ(QApplication::focusWidget(), &field);
  EXPECT_FALSE(field.hasSelectedText());
}

TEST_F(StartupTest, ASmallWindowScrollsAndALargeOneLeavesTheControlsInPlace) {
  window->resize(200, 100);
  ProcessEvents();
  EXPECT_TRUE(window->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(window->verticalScrollBar()->isVisible());

  window->resize(900, 600);
  ProcessEvents();
  EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(window->verticalScrollBar()->isVisible());
  EXPECT_EQ(Field("Distance3").mapTo(window.get(), QPoint(0, 0)), QPoint(216, 96));
}

TEST_F(StartupTest, ClosingTheWindowEndsTheMessageLoopWithExitCodeZero) {
  QTimer::singleShot(0, window.get(), [this] { window->close(); });
  EXPECT_EQ(TApplication::Instance()->Run(*window), 0);
}

}  // namespace
