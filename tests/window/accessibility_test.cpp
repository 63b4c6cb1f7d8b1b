/*
 * Checks what the window's controls tell screen readers through Qt's accessibility interfaces. One
 * table gives each control's name in both languages, and a pointer to member picks the column to
 * compare. The language is switched by clicking the flag buttons, so each click must come before
 * the check of its language, and the window has to start in French.
 */
#include <QAccessible>
#include <QTest>

#include "window_fixture.h"

namespace {

struct Announced {
  const char* control;
  const char* french;
  const char* english;
};

// The last three rows read the same in both columns: these names must stay as they are when the
// language changes.
const Announced Names[] = {
    {"Altitude1", "Hauteur en m, Observateur", "Height in m, Observer"},
    {"Distance1", "Distance de l'horizon en km, Observateur",
     "Distance of the horizon in km, Observer"},
    {"Altitude2", "Hauteur en m, Point observé", "Height in m, Observed point"},
    {"Distance2", "Distance de l'horizon en km, Point observé",
     "Distance of the horizon in km, Observed point"},
    {"Distance3", "Distance totale en km", "Total distance in km"},
    {"LabObs", "Observateur", "Observer"},
    {"LabTot", "Distance totale en km", "Total distance in km"},
    {"Label8", "Version 1.0 du 26 mai 2002", "Version 1.0 du 26 mai 2002"},
    {"BoutonFr", "Version française", "Version française"},
    {"BoutonEn", "English version", "English version"},
};

class AccessibilityTest : public WindowTest {
 protected:
  // The interface belongs to Qt and must not be deleted. It is null when no widget has the name.
  QAccessibleInterface* Accessible(const char* name) const {
    return QAccessible::queryAccessibleInterface(
        window->findChild<QWidget*>(QString::fromLatin1(name)));
  }

  void ExpectAnnounced(const char* Announced::*language) const {
    for (const Announced& control : Names) {
      QAccessibleInterface* accessible = Accessible(control.control);
      // A failure here leaves only this helper; the calling test goes on with its next click.
      ASSERT_NE(accessible, nullptr) << control.control;
      EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(control.*language))
          << control.control;
      EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty()) << control.control;
    }
    // The link is not in the table. Its description is compared with the tooltip of the moment, so
    // the check holds in either language.
    EXPECT_EQ(Accessible("LienWeb")->text(QAccessible::Description), Label("LienWeb").toolTip());
  }
};

TEST_F(AccessibilityTest, ScreenReadersHearTheCaptionsOfEitherLanguage) {
  ExpectAnnounced(&Announced::french);
  QTest::mouseClick(&Button("BoutonEn"), Qt::LeftButton);
  ExpectAnnounced(&Announced::english);
  QTest::mouseClick(&Button("BoutonFr"), Qt::LeftButton);
  ExpectAnnounced(&Announced::french);
}

TEST_F(AccessibilityTest, FieldsAreEditableTextForScreenReaders) {
  for (const char* name : FieldNames) {
    QAccessibleInterface* accessible = Accessible(name);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText) << name;
    // The role alone is not enough: a screen reader gets the text and the caret through this
    // interface.
    EXPECT_NE(accessible->textInterface(), nullptr) << name;
  }
}

}  // namespace
