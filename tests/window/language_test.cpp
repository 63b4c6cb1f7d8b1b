/*
 * Clicks the two flag buttons and compares the captions and the link's hint with a French and an
 * English table, then checks that nothing outside the table changes, that the captions fit and
 * that the link opens its own text. Each test reads the window into the same structure as the
 * tables, so one comparison covers the five captions and the hint. French is taken as the language
 * a new window starts in. The moc file included at the end supplies the meta-object through which
 * Qt finds the recorder's slot.
 */
#include <QDesktopServices>
#include <QFontMetrics>
#include <QTest>
#include <QToolTip>
#include <QUrl>

#include "window_fixture.h"

namespace {

// Stands in for the desktop's browser: records what the program asks it to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // Kept in order of arrival, so an unwanted second opening shows in the size.
  QList<QUrl> opened;

 public slots:
  // setUrlHandler finds this slot by its name given as a string, so a renamed slot would still
  // compile but no longer be called.
  void Open(const QUrl& url) { opened.append(url); }
};

struct CaptionColumn {
  QStringList captions;  // LabHaut, LabDist, LabObs, LabPoint, LabTot
  QString linkHint;
};

const CaptionColumn French = {{"Hauteur en m", "Distance de l'horizon en km", "Observateur",
                               "Point observé", "Distance totale en km"},
                              "Aller sur le site Internet"};
const CaptionColumn English = {{"Height in m", "Distance of the horizon in km", "Observer",
                                "Observed point", "Total distance in km"},
                               "Go to the Internet site"};

// Shown walks this array, so its order must be that of the captions in both tables.
const char* const CaptionLabels[] = {"LabHaut", "LabDist", "LabObs", "LabPoint", "LabTot"};
// The five labels of the table and three whose text is the same in both languages.
const char* const AllLabels[] = {"LabHaut", "LabDist", "LabObs", "LabPoint",
                                 "LabTot",  "Label7",  "Label8", "LienWeb"};

class LanguageTest : public WindowTest {
 protected:
  void ClickFlag(const char* name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&Button(name), button);
  }

  CaptionColumn Shown() const {
    CaptionColumn shown;
    for (const char* name : CaptionLabels) {
      shown.captions.append(Label(name).text());
    }
    shown.linkHint = Label("LienWeb").toolTip();
    return shown;
  }

  // Every label shows its whole caption on one line without touching another control.
  void ExpectCaptionsFit() const {
    // Direct children only: the inner widgets of a control lie within it and must not count as
    // neighbours.
    const QList<QWidget*> controls =
        Field("Altitude1")
            .parentWidget()
            ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const char* name : AllLabels) {
      const TLabel& label = Label(name);
      EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text())) << name;
      EXPECT_LE(label.fontMetrics().height(), label.height()) << name;
      // QRect::right() is left + width - 1: a label at x 300 that is 109 pixels wide ends at 408
      // and still passes.
      EXPECT_LE(label.geometry().right(), 408) << name;
      for (const QWidget* other : controls) {
        if (other != &label) {
          EXPECT_FALSE(label.geometry().intersects(other->geometry()))
              << name << " overlaps " << other->objectName().toStdString();
        }
      }
    }
  }
};

bool operator==(const CaptionColumn& a, const CaptionColumn& b) {
  return a.captions == b.captions && a.linkHint == b.linkHint;
}

TEST_F(LanguageTest, FlagsSwitchTheCaptionTableBackAndForth) {
  ASSERT_TRUE(Shown() == French);
  // Taken before the first click, to show both the growth in English and the exact return in
  // French.
  const QRect startDistLabel = Label("LabDist").geometry();

  ClickFlag("BoutonEn");
  EXPECT_TRUE(Shown() == English);
  EXPECT_TRUE(Button("BoutonEn").isChecked());
  EXPECT_FALSE(Button("BoutonFr").isChecked());
  // The label grows to the right for the longer caption.
  EXPECT_EQ(Label("LabDist").x(), startDistLabel.x());
  EXPECT_GT(Label("LabDist").width(), startDistLabel.width());

  // A click on the flag that is already down must not raise it.
  ClickFlag("BoutonEn");
  EXPECT_TRUE(Shown() == English);
  EXPECT_TRUE(Button("BoutonEn").isChecked());

  // Were the right button obeyed, the captions would turn French here.
  ClickFlag("BoutonFr", Qt::RightButton);
  EXPECT_TRUE(Shown() == English);

  ClickFlag("BoutonFr");
  EXPECT_TRUE(Shown() == French);
  EXPECT_EQ(Label("LabDist").geometry(), startDistLabel);
  EXPECT_TRUE(Button("BoutonFr").isChecked());
}

TEST_F(LanguageTest, SwitchingTouchesNothingButTheCaptionTable) {
  // Without this edit the fields would hold their starting texts, and a switch that reset them
  // would go unnoticed.
  QTest::keyClicks(&Field("Altitude2"), "100");
  const QStringList fields = FieldTexts();
  const std::int32_t side = LastEditedSide;
  const QStringList fixed = {window->windowTitle(),        Label("Label7").text(),
                             Label("Label8").text(),       Label("LienWeb").text(),
                             Button("BoutonFr").toolTip(), Button("BoutonEn").toolTip()};

  // Three clicks run both directions and end in English, away from the starting language.
  ClickFlag("BoutonEn");
  ClickFlag("BoutonFr");
  ClickFlag("BoutonEn");

  EXPECT_EQ(FieldTexts(), fields);
  EXPECT_EQ(LastEditedSide, side);
  EXPECT_EQ(QStringList({window->windowTitle(), Label("Label7").text(), Label("Label8").text(),
                         Label("LienWeb").text(), Button("BoutonFr").toolTip(),
                         Button("BoutonEn").toolTip()}),
            fixed);
  // Compared with literal texts too, since hints that were wrong from the start would equal their
  // earlier copy.
  EXPECT_EQ(Button("BoutonFr").toolTip(), QStringLiteral("Version française"));
  EXPECT_EQ(Button("BoutonEn").toolTip(), QStringLiteral("English version"));
}

TEST_F(LanguageTest, EveryCaptionFitsOnOneLineInBothLanguages) {
  ExpectCaptionsFit();
  ClickFlag("BoutonEn");
  ExpectCaptionsFit();
}

TEST_F(LanguageTest, TheLinkAsksTheDesktopToOpenItsOwnAddress) {
  UrlRecorder browser;
  // Handlers are kept per scheme, so both are registered to catch either form of address.
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "Open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");

  TLabel& link = Label("LienWeb");
  QTest::mouseClick(&link, Qt::RightButton);
  QTest::mouseClick(&link, Qt::LeftButton);

  // Done before the assertions, because a failing ASSERT_EQ leaves the function and would skip it.
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_FALSE(link.text().isEmpty());
  // fromUserInput adds a scheme when the label shows a bare host name.
  EXPECT_EQ(browser.opened.front(), QUrl::fromUserInput(link.text()));
  EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(link.font().underline());
}

TEST_F(LanguageTest, TheLinkHintFollowsTheLanguageAndAKeyHidesIt) {
  ClickFlag("BoutonEn");
  TLabel& link = Label("LienWeb");
  // The hint comes up only after the pointer has rested a while, hence the wait.
  QTest::mouseMove(&link, link.rect().center());
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Go to the Internet site"));

  // Control alone types nothing, so the key can hide the hint without editing a field.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Control);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000));
}

}  // namespace

#include "language_test.moc"
