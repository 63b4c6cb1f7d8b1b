/*
 * Switches the window's language with the flag buttons and checks what follows it: the captions,
 * the link's hint and the entries of the fields' context menus. The expected captions come from
 * shared tables of UTF-8 texts, converted once into the structure that Shown fills from the
 * window, so the two can be compared directly. Other tests check what must not follow the
 * language, and that the link opens its own address. Menus and hints appear through the event
 * loop, so those tests send events to the window and wait or use a timer.
 */
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include "window/coupling_cases.h"
#include "window_fixture.h"

namespace {

// A column of the caption table as the window shows it.
struct ShownCaptions {
  QStringList captions;  // in the order of CaptionLabels
  QString linkHint;
};

// The tables hold UTF-8 bytes; read in another encoding, accented captions would not match.
ShownCaptions FromTable(const CaptionColumn& column) {
  ShownCaptions shown;
  for (const char* caption : column.captions) {
    shown.captions.append(QString::fromUtf8(caption));
  }
  shown.linkHint = QString::fromUtf8(column.linkHint);
  return shown;
}

const ShownCaptions French = FromTable(FrenchCaptions);
const ShownCaptions English = FromTable(EnglishCaptions);

class LanguageTest : public WindowTest {
 protected:
  void ClickFlag(const char* name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&Button(name), button);
  }

  // Reads the labels in the order of CaptionLabels, which must match the order of the captions in
  // the tables.
  ShownCaptions Shown() const {
    ShownCaptions shown;
    for (const char* name : CaptionLabels) {
      shown.captions.append(Label(name).text());
    }
    shown.linkHint = Label("LienWeb").toolTip();
    return shown;
  }
};

bool operator==(const ShownCaptions& a, const ShownCaptions& b) {
  return a.captions == b.captions && a.linkHint == b.linkHint;
}

TEST_F(LanguageTest, FlagsSwitchTheCaptionTableBackAndForth) {
  ASSERT_TRUE(Shown() == French);
  // Kept for two checks: in English the label has the same left edge but more width, and back in
  // French it has this exact rectangle.
  const QRect startDistLabel = Label("LabDist").geometry();

  ClickFlag("BoutonEn");
  EXPECT_TRUE(Shown() == English);
  EXPECT_TRUE(Button("BoutonEn").isChecked());
  EXPECT_FALSE(Button("BoutonFr").isChecked());
  // The label grows to the right for the longer caption.
  EXPECT_EQ(Label("LabDist").x(), startDistLabel.x());
  EXPECT_GT(Label("LabDist").width(), startDistLabel.width());

  // Repeating the click must leave the flag down, not toggle it.
  ClickFlag("BoutonEn");
  EXPECT_TRUE(Shown() == English);
  EXPECT_TRUE(Button("BoutonEn").isChecked());

  // Only the left button may switch; the captions must still be English after this.
  ClickFlag("BoutonFr", Qt::RightButton);
  EXPECT_TRUE(Shown() == English);

  ClickFlag("BoutonFr");
  EXPECT_TRUE(Shown() == French);
  EXPECT_EQ(Label("LabDist").geometry(), startDistLabel);
  EXPECT_TRUE(Button("BoutonFr").isChecked());
}

TEST_F(LanguageTest, SwitchingTouchesNothingButTheCaptionTable) {
  // Gives the fields and the side a state that differs from a fresh window's, so an unwanted reset
  // would show.
  QTest::keyClicks(&Field("Altitude2"), "100");
  const QStringList fields = FieldTexts();
  const std::int32_t side = LastEditedSide;
  const QStringList fixed = {window->windowTitle(),        Label("Label7").text(),
                             Label("Label8").text(),       Label("LienWeb").text(),
                             Button("BoutonFr").toolTip(), Button("BoutonEn").toolTip()};

  // An odd number of clicks, so the comparison is made in English after both directions have run.
  ClickFlag("BoutonEn");
  ClickFlag("BoutonFr");
  ClickFlag("BoutonEn");

  EXPECT_EQ(FieldTexts(), fields);
  EXPECT_EQ(LastEditedSide, side);
  EXPECT_EQ(QStringList({window->windowTitle(), Label("Label7").text(), Label("Label8").text(),
                         Label("LienWeb").text(), Button("BoutonFr").toolTip(),
                         Button("BoutonEn").toolTip()}),
            fixed);
  // Each flag's hint stays in the flag's own language, whatever the window shows.
  EXPECT_EQ(Button("BoutonFr").toolTip(), QStringLiteral("Version française"));
  EXPECT_EQ(Button("BoutonEn").toolTip(), QStringLiteral("English version"));
}

// The entries of a field's context menu, as shown, without their accelerator marks and keys.
QStringList ContextMenuEntries(qt::Edit& field) {
  QStringList entries;
  // Set before the click, so that it runs once events are handled and the menu is open. It writes
  // to the local list by reference and so has to run before the function returns.
  QTimer::singleShot(0, &field, [&entries] {
    QWidget* popup = QApplication::activePopupWidget();
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
          // An entry "&Coller\tCtrl+V" becomes "Coller": the part before the tab, without the
          // ampersand.
          entries.append(action->text().section(u'\t', 0, 0).remove(u'&'));
        }
      }
    }
    // Closes a popup of any kind, so that none stays open to catch the next test step's clicks.
    if (popup != nullptr) {
      popup->close();
    }
  });
  // Sent to the window's handle, not to the field: Qt makes the context menu event when a right
  // click arrives through the window, and a click sent straight to the widget would open no menu.
  // The position is therefore mapped to window coordinates.
  QTest::mouseClick(field.window()->windowHandle(), Qt::RightButton, {},
                    field.mapTo(field.window(), field.rect().center()));
  return entries;
}

TEST_F(LanguageTest, TheFieldsContextMenuSpeaksTheWindowsLanguage) {
  const QStringList french = ContextMenuEntries(Field("Altitude1"));
  EXPECT_TRUE(french.contains(QStringLiteral("Coller"))) << french.join(u',').toStdString();
  ClickFlag("BoutonEn");
  const QStringList english = ContextMenuEntries(Field("Distance2"));
  EXPECT_TRUE(english.contains(QStringLiteral("Paste"))) << english.join(u',').toStdString();
  ClickFlag("BoutonFr");
  // Compares the whole list, and on another field, so the menu must return to French completely
  // and be the same for both fields.
  EXPECT_EQ(ContextMenuEntries(Field("Distance3")), french);
}

TEST_F(LanguageTest, TheLinkAsksTheDesktopToOpenItsOwnAddress) {
  UrlRecorder browser;
  qt::Label& link = Label("LienWeb");
  // If the right button opened the link too, the recorder would hold two addresses.
  QTest::mouseClick(&link, Qt::RightButton);
  QTest::mouseClick(&link, Qt::LeftButton);

  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_FALSE(link.text().isEmpty());
  EXPECT_EQ(browser.opened.front(), QUrl(QStringLiteral("http://") + link.text()));
  EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(link.font().underline());
}

TEST_F(LanguageTest, TheLinkHintFollowsTheLanguageAndAKeyHidesIt) {
  // Switched first, so that a hint left in the starting language would fail.
  ClickFlag("BoutonEn");
  qt::Label& link = Label("LienWeb");
  // Through the window, as the system delivers a move: a program may not warp the pointer on
  // Wayland.
  QTest::mouseMove(link.window()->windowHandle(), link.mapTo(link.window(), link.rect().center()));
  // Qt shows a hint only after a delay, so the test polls for up to three seconds.
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Go to the Internet site"));

  // A modifier key changes no text; the hint may take a moment to go, hence the second wait.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Control);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000));
}

}  // namespace
