/*
 * Looks at the window as a screen reader does, through Qt's accessibility interfaces, and compares
 * what they give with tables of expected names and units. The tables hold a French and an English
 * column, and a pointer to a member picks the column to compare. The action tests then work the
 * link and the flags through the same interfaces and check the effect on the window itself, which
 * shows that an assistive action does what a click does.
 */
#include <QAccessible>
#include <QTest>

#include "window/accessibility_cases.h"
#include "window_fixture.h"

namespace {

class AccessibilityTest : public WindowTest {
 protected:
  // Qt keeps the returned interface in its own cache, so callers must not delete it.
  QAccessibleInterface* Accessible(const char* name) const {
    return QAccessible::queryAccessibleInterface(
        window->findChild<QWidget*>(QString::fromLatin1(name)));
  }

  // A failing ASSERT here leaves only this function; the test that called it goes on.
  void DoAction(const char* name, const QString& action) const {
    QAccessibleActionInterface* actions = Accessible(name)->actionInterface();
    ASSERT_NE(actions, nullptr) << name;
    ASSERT_TRUE(actions->actionNames().contains(action)) << name;
    actions->doAction(action);
  }

  template <typename Language>
  void ExpectAnnounced(Language language) const {
    for (const Announced& control : Names) {
      QAccessibleInterface* accessible = Accessible(control.control);
      ASSERT_NE(accessible, nullptr) << control.control;
      EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(control.*language))
          << control.control;
    }
    // The link's description must be its hint, which changes with the language.
    EXPECT_EQ(Accessible("LienWeb")->text(QAccessible::Description), Label("LienWeb").toolTip());
  }

  // A field's description says more than its name: its unit, in the window's language.
  void ExpectFieldsDescribed(const char* Unit::*language) const {
    for (const Unit& unit : Units) {
      QAccessibleInterface* accessible = Accessible(unit.field);
      const QString description = accessible->text(QAccessible::Description);
      EXPECT_TRUE(description.contains(QString::fromUtf8(unit.*language))) << unit.field;
      // Guards against a description that merely repeats the name.
      EXPECT_NE(description, accessible->text(QAccessible::Name)) << unit.field;
    }
  }

  // Exactly one flag is down, and the captions are those of that flag.
  void ExpectLanguage(bool english) const {
    EXPECT_EQ(Button("BoutonEn").isChecked(), english);
    EXPECT_EQ(Button("BoutonFr").isChecked(), !english);
    // One caption stands for the whole table here.
    EXPECT_EQ(Label("LabObs").text(), english ? QStringLiteral("Observer") : "Observateur");
  }
};

TEST_F(AccessibilityTest, ScreenReadersHearTheCaptionsOfEitherLanguage) {
  ExpectAnnounced(&Announced::french);
  ExpectFieldsDescribed(&Unit::french);
  QTest::mouseClick(&Button("BoutonEn"), Qt::LeftButton);
  ExpectAnnounced(&Announced::english);
  ExpectFieldsDescribed(&Unit::english);
  // Going back to French shows that the names follow each switch and not just the first.
  QTest::mouseClick(&Button("BoutonFr"), Qt::LeftButton);
  ExpectAnnounced(&Announced::french);
}

TEST_F(AccessibilityTest, FieldsAreEditableTextForScreenReaders) {
  for (const char* name : FieldNames) {
    QAccessibleInterface* accessible = Accessible(name);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText) << name;
    // Through the text interface a screen reader can follow the content and the caret.
    EXPECT_NE(accessible->textInterface(), nullptr) << name;
  }
}

TEST_F(AccessibilityTest, TheLinkOffersAClickThatOpensItsAddress) {
  UrlRecorder browser;
  EXPECT_EQ(Accessible("LienWeb")->role(), QAccessible::Link);
  DoAction("LienWeb", QAccessibleActionInterface::pressAction());
  ASSERT_EQ(browser.opened.size(), 1);
  // The label shows its address without a scheme, so the program must put one in front.
  EXPECT_EQ(browser.opened.front(), QUrl(QStringLiteral("http://") + Label("LienWeb").text()));
}

TEST_F(AccessibilityTest, AssistiveActionsOnAFlagAreAClickOnIt) {
  // Each round ends with the French flag down, so the second action starts from the same state as
  // the first.
  for (const QString& action :
       {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
    SCOPED_TRACE(action.toStdString());
    DoAction("BoutonEn", action);
    ExpectLanguage(true);
    // Again on the flag that is down: it stays down.
    DoAction("BoutonEn", action);
    ExpectLanguage(true);
    EXPECT_TRUE(Accessible("BoutonEn")->state().checked);
    DoAction("BoutonFr", action);
    ExpectLanguage(false);
  }
}

TEST_F(AccessibilityTest, ADownStateSetFromCodeRunsNoClick) {
  // setChecked skips the click: the other flag still comes up, but the captions stay French
  // because no click handler ran.
  Button("BoutonEn").setChecked(true);
  EXPECT_FALSE(Button("BoutonFr").isChecked());
  EXPECT_EQ(Label("LabObs").text(), QStringLiteral("Observateur"));
}

}  // namespace
