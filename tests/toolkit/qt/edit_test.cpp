/*
 * Drives a Qt edit box with simulated keys, menu picks and drops, and checks its text, its
 * modified flag and the change notifications it sends. The fixture shows an active window, focuses
 * the first of two boxes and records that box's text and flag at each notification. A table of
 * user changes feeds one parameterized test, which sets a starting text, prepares, clears the
 * record and then makes a single change. The other tests cover edits that leave the text as it
 * was, texts set from code and the caret's place.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "support/named_rows.h"
#include "support/qt/show_active.h"
#include "toolkit/qt/Edit.h"

namespace {

using support::PrintTo;
// What the edit box showed, and whether its flag was raised, each time it notified a change.
struct Notification {
  // Both values are taken inside the notification's handler, so a flag raised only afterwards
  // would be recorded as false.
  QString text;
  bool modified;
};

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(200, 100);
    first = new qt::Edit(window.get());
    first->setGeometry(10, 10, 65, 21);
    second = new qt::Edit(window.get());
    second->setGeometry(10, 40, 65, 21);
    ASSERT_TRUE(ShowActive(*window));
    first->setFocus();
    QObject::connect(first, &qt::Edit::Change, first, [this] {
      notifications.push_back({first->text(), first->Modified()});
    });
  }

  std::unique_ptr<QWidget> window;
  qt::Edit* first = nullptr;
  qt::Edit* second = nullptr;
  std::vector<Notification> notifications;
};

// Opens the box's context menu with a right click and picks an entry by its shown name.
void ChooseFromContextMenu(qt::Edit& edit, const QString& entry) {
  // Queued before the click, because an open menu may run its own event loop and hold up whatever
  // follows the click; the zero timer fires from within that loop.
  QTimer::singleShot(0, &edit, [entry] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      // The shown name is the part before the tab, without the mnemonic's ampersand: an entry
      // "&Paste", a tab and "Ctrl+V" matches Paste.
      if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == entry) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
      }
    }
    menu->close();
    FAIL() << "no context menu entry " << entry.toStdString();
  });
  QWindow* window = edit.window()->windowHandle();
  const QPoint inside = edit.mapTo(edit.window(), edit.rect().center());
  // Sent to the native window instead of the box, so that Qt itself makes the context menu event
  // out of the right click.
  QTest::mouseClick(window, Qt::RightButton, {}, inside);
}

// Drops a text onto the box as a drag from another program would.
void DropText(qt::Edit& edit, const QString& text) {
  QMimeData data;
  data.setText(text);
  // Two pixels from the right edge, beyond a short text such as 12, so the drop lands after it:
  // dropping 8 gives 128.
  const QPointF pastTheText(edit.width() - 2, edit.height() / 2);
  QDragEnterEvent enter(pastTheText.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&edit, &enter);
  QDropEvent drop(pastTheText, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&edit, &drop);
}

struct UserChange {
  const char* name;
  std::function<void(qt::Edit&)> prepare;  // user steps whose notifications don't count
  std::function<void(qt::Edit&)> change;   // the one change under test
  QString expected;
};

// Longer than the 32767 characters a QLineEdit takes by default. It must stay above the table,
// whose first row reads it during static initialization.
const QString LongText(40000, QLatin1Char('9'));

// Where the caret is drawn inside the box.
int CaretX(const qt::Edit& edit) {
  return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

void Nothing(qt::Edit&) {}
void Type5(qt::Edit& edit) { QTest::keyClicks(&edit, QStringLiteral("5")); }
void Press(qt::Edit& edit, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(&edit, key, modifiers);
}
void CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// Each row starts from 12 with the caret at its end, so pasting 7 expects 127 and undoing a typed
// 5 expects 12 again.
const UserChange UserChanges[] = {
    {"PasteBeyondTheUsualLimit", [](qt::Edit&) { CopyToClipboard(LongText); },
     [](qt::Edit& e) { Press(e, Qt::Key_V, Qt::ControlModifier); }, "12" + LongText},
    {"Redo",
     [](qt::Edit& e) {
       // 12 becomes 125 and goes back to 12, which leaves the 5 for redo to restore.
       Type5(e);
       Press(e, Qt::Key_Z, Qt::ControlModifier);
     },
     [](qt::Edit& e) { QTest::keySequence(&e, QKeySequence::Redo); }, "125"},
    {"ContextMenuPaste", [](qt::Edit&) { CopyToClipboard(QStringLiteral("7")); },
     [](qt::Edit& e) { ChooseFromContextMenu(e, QStringLiteral("Paste")); }, "127"},
    {"ContextMenuDelete", [](qt::Edit& e) { Press(e, Qt::Key_A, Qt::ControlModifier); },
     [](qt::Edit& e) { ChooseFromContextMenu(e, QStringLiteral("Delete")); }, ""},
    {"ContextMenuUndo", Type5,
     [](qt::Edit& e) { ChooseFromContextMenu(e, QStringLiteral("Undo")); }, "12"},
    {"Drop", Nothing, [](qt::Edit& e) { DropText(e, QStringLiteral("8")); }, "128"},
    // Every other way in of a multi-line text takes its first line too, as a paste does.
    {"ShiftInsertOfLines", [](qt::Edit&) { CopyToClipboard(QStringLiteral("3\r\n")); },
     [](qt::Edit& e) { Press(e, Qt::Key_Insert, Qt::ShiftModifier); }, "123"},
    {"ContextMenuPasteOfLines", [](qt::Edit&) { CopyToClipboard(QStringLiteral("7\r8")); },
     [](qt::Edit& e) { ChooseFromContextMenu(e, QStringLiteral("Paste")); }, "127"},
    {"DropOfLines", Nothing, [](qt::Edit& e) { DropText(e, QStringLiteral("8\n9")); }, "128"},
};

class EditUserChangeTest : public EditTest, public ::testing::WithParamInterface<UserChange> {};

TEST_P(EditUserChangeTest, NotifiesOnceWithTheFlagAlreadyRaised) {
  const UserChange& userChange = GetParam();
  first->SetText("12");
  Press(*first, Qt::Key_End);
  userChange.prepare(*first);
  // Drops what the starting text and the preparation sent, so the count of one below belongs to
  // the change alone.
  notifications.clear();

  userChange.change(*first);

  ASSERT_EQ(notifications.size(), 1u);
  EXPECT_EQ(notifications[0].text, userChange.expected);
  EXPECT_TRUE(notifications[0].modified);
  EXPECT_EQ(first->text(), userChange.expected);
  EXPECT_TRUE(first->Modified());
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfUserChange, EditUserChangeTest,
                         ::testing::ValuesIn(UserChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, UserEditLeavingTheTextAsItWasIsNoChange) {
  first->SetText("100");
  CopyToClipboard(QStringLiteral("100"));
  notifications.clear();

  // Pasting 100 over the whole selected text leaves the caret at 3. Left moves it to 2,
  // Shift+Right selects the last 0, and typing 0 replaces that with the same digit.
  Press(*first, Qt::Key_A, Qt::ControlModifier);
  Press(*first, Qt::Key_V, Qt::ControlModifier);
  Press(*first, Qt::Key_Left);
  Press(*first, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClicks(first, QStringLiteral("0"));

  EXPECT_EQ(first->text(), QStringLiteral("100"));
  EXPECT_TRUE(notifications.empty());
  EXPECT_FALSE(first->Modified());
}

TEST_F(EditTest, TextsSetAtConstructionDoNotRaiseTheFlag) {
  const qt::Edit fresh(nullptr, "0");
  EXPECT_EQ(fresh.text(), QStringLiteral("0"));
  EXPECT_FALSE(fresh.Modified());
}

TEST_F(EditTest, SetTextOfTheShownTextChangesNothing) {
  first->SetText("12");
  Press(*first, Qt::Key_End);
  Type5(*first);
  // Moves the caret from 3 to 2, so that a rewrite of the text putting it back at the end would
  // show.
  Press(*first, Qt::Key_Left);
  notifications.clear();

  first->SetText("125");

  EXPECT_TRUE(notifications.empty());
  EXPECT_TRUE(first->Modified());
  EXPECT_EQ(first->cursorPosition(), 2);
  // The undo history survives too.
  Press(*first, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(first->text(), QStringLiteral("12"));
}

TEST_F(EditTest, TypingKeepsTheCaretAfterTheTypedText) {
  QTest::keyClicks(first, QStringLiteral("9999999999999"));
  EXPECT_EQ(first->cursorPosition(), 13);
  // The box is 65 wide, so the caret must be drawn beyond x 32, in the right half, besides having
  // the right index.
  EXPECT_GT(CaretX(*first), first->width() / 2);
}
}  // namespace
