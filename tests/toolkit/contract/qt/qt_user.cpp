// The user of the Qt toolkit: Qt Test's key and mouse events, the application's clipboard, and
// the widgets read back, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <utility>

#include "support/qt/show_active.h"
#include "support/qt/teardown.h"
#include "support/qt/url_recorder.h"
#include "toolkit/contract/user.h"
#include "toolkit/qt/ClassicLook.h"
#include "toolkit/qt/Text.h"

namespace contract {

namespace {

// Casts across from the toolkit's interface to the Qt widget behind it; a control that is not a
// widget throws std::bad_cast. The const_cast lets callers that only read pass const controls,
// while Qt Test needs widgets it can change.
QWidget& WidgetOf(const toolkit::TControl& control) {
  return dynamic_cast<QWidget&>(const_cast<toolkit::TControl&>(control));
}

QLineEdit& BoxOf(const toolkit::TEdit& edit) { return dynamic_cast<QLineEdit&>(WidgetOf(edit)); }

Qt::MouseButton QtButton(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return Qt::LeftButton;
    case MouseButton::Right:
      return Qt::RightButton;
    case MouseButton::Middle:
      break;
  }
  return Qt::MiddleButton;
}

// Mouse input goes through the window, as the system delivers it: Qt itself then finds the
// widget under the pointer, grabs the mouse for it and makes double clicks.
QWindow* WindowOf(const QWidget& widget) { return widget.window()->windowHandle(); }
QPoint InWindow(const QWidget& widget, QPoint at) { return widget.mapTo(widget.window(), at); }
QPoint Inside(const QWidget& widget) { return InWindow(widget, widget.rect().center()); }
// A point 4 pixels past the right edge, at mid-height. By the form's description a flag at 200
// with width 40 ends at 240, so the point is at 244, short of the next column at 250, and the
// release lands on no other button.
QPoint Outside(const QWidget& widget) {
  return InWindow(widget, {widget.width() + 4, widget.height() / 2});
}

std::vector<QMessageBox*> ShownBoxes() {
  std::vector<QMessageBox*> boxes;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
      boxes.push_back(box);
    }
  }
  return boxes;
}

class QtUser : public User {
 public:
  void Show(toolkit::TForm& form) override {
    shown_ = &dynamic_cast<QWidget&>(form);
    ASSERT_TRUE(ShowActive(*shown_));
  }

  void ProcessEvents() override { QCoreApplication::processEvents(); }

  void Type(toolkit::TEdit& edit, std::string_view text) override {
    // Sends one key event per UTF-16 unit, so typing "34" makes two separate changes with a
    // notification each.
    for (const QChar character : qt::FromUtf8(text)) {
      // Qt Test names keys for ASCII only; other characters come as the text of a key.
      if (character.unicode() < 0x80) {
        QTest::keyClick(&BoxOf(edit), character.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Click, &BoxOf(edit), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
      }
    }
  }

  void Press(toolkit::TEdit& edit, Key key) override {
    // Indexed by the value of Key, so the entries must stay in the order of that enumeration.
    static constexpr Qt::Key Keys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Backspace,
                                       Qt::Key_Delete};
    QTest::keyClick(&BoxOf(edit), Keys[static_cast<int>(key)]);
  }

  void Press(toolkit::TEdit& edit, Shortcut shortcut) override {
    // Indexed by the value of Shortcut in the same way; the letters are pressed with Control held.
    static constexpr Qt::Key Keys[] = {Qt::Key_A, Qt::Key_X, Qt::Key_V, Qt::Key_Z};
    QTest::keyClick(&BoxOf(edit), Keys[static_cast<int>(shortcut)], Qt::ControlModifier);
  }

  void SetClipboard(std::string_view text) override {
    QGuiApplication::clipboard()->setText(qt::FromUtf8(text));
  }

  // The key goes to whichever widget has the focus, so one must have it. Qt reports Shift+Tab as a
  // key of its own, Backtab, with the Shift modifier.
  void PressTab(bool backwards) override {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
  }

  const toolkit::TEdit* FocusedEdit() override {
    // Gives null both when nothing has the focus and when the focused widget is not an edit box.
    return dynamic_cast<const toolkit::TEdit*>(QApplication::focusWidget());
  }

  Selection SelectionOf(const toolkit::TEdit& edit) override {
    const QLineEdit& box = BoxOf(edit);
    // Without a selection QLineEdit gives -1 as the start, so the caret's position serves as both
    // ends: a caret after "12" reads as {2, 2}.
    if (!box.hasSelectedText()) {
      return {box.cursorPosition(), box.cursorPosition()};
    }
    return {box.selectionStart(), box.selectionEnd()};
  }

  int FirstShownCharacter(const toolkit::TEdit& edit) override {
    QLineEdit& box = BoxOf(edit);
    // The box scrolls its text when it paints it.
    box.repaint();
    // Asks which position lies one pixel inside the left edge at mid-height; 0 means that the text
    // is not scrolled.
    return box.cursorPositionAt({box.contentsRect().left() + 1, box.height() / 2});
  }

  void Press(toolkit::TControl& control, MouseButton button) override {
    const QWidget& widget = WidgetOf(control);
    QTest::mousePress(WindowOf(widget), QtButton(button), {}, Inside(widget));
  }

  void Release(toolkit::TControl& control, MouseButton button, bool inside) override {
    const QWidget& widget = WidgetOf(control);
    const QPoint at = inside ? Inside(widget) : Outside(widget);
    if (!inside) {
      // Lets the pressed widget see the pointer leave before the button comes up, as with a real
      // drag off it.
      QTest::mouseMove(WindowOf(widget), at);
    }
    QTest::mouseRelease(WindowOf(widget), QtButton(button), {}, at);
  }

  void DoubleClick(toolkit::TControl& control) override {
    const QWidget& widget = WidgetOf(control);
    QTest::mouseDClick(WindowOf(widget), Qt::LeftButton, {}, Inside(widget));
  }

  // The pointer comes from beside the control: Qt takes a move to where it already is for none.
  void Hover(toolkit::TControl& control) override {
    const QWidget& widget = WidgetOf(control);
    QTest::mouseMove(WindowOf(widget), Outside(widget));
    QTest::mouseMove(WindowOf(widget), Inside(widget));
  }

  // Qt Test keeps the buttons of the last press held in the moves that follow.
  void MoveWhileHeld(toolkit::TControl& control, MouseButton /*button*/, bool inside) override {
    const QWidget& widget = WidgetOf(control);
    QTest::mouseMove(WindowOf(widget), inside ? Inside(widget) : Outside(widget));
  }

  // The window system activates another window of the program's, then the form's again: at the
  // program's request where a program may ask, as a click on the form would; where not (Wayland),
  // the compositor gives the activation back once the other window has gone.
  void Deactivate() override {
    other_ = std::make_unique<QWidget>();
    other_->resize(100, 50);
    ASSERT_TRUE(ShowActive(*other_));
  }

  void Reactivate() override {
    ASSERT_NE(shown_, nullptr);
    if (ProgramMayActivateItsWindow()) {
      shown_->activateWindow();
    }
    other_.reset();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == shown_; }));
  }

  void Wait(std::chrono::milliseconds time) override {
    QTest::qWait(static_cast<int>(time.count()));
  }

  std::string ShownHint() override {
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
  }

  // What the widget paints there, in its own pixels at this screen's resolution.
  std::uint32_t PixelAt(const toolkit::TControl& control, int x, int y) override {
    const QPoint at(qt::FromDesignResolution(x), qt::FromDesignResolution(y));
    const QImage painted = WidgetOf(control).grab(QRect(at, QSize(1, 1))).toImage();
    return painted.pixel(0, 0) & 0xFFFFFFu;
  }

  Bounds BoundsOf(const toolkit::TLabel& label) override {
    const QRect shown = WidgetOf(label).geometry();
    return {shown.left(), shown.top(), shown.width(), shown.height()};
  }

  // Only the size has a meaning here; left and top are 0, and callers take the position from
  // BoundsOf. The height is that of one line.
  Bounds ExtentIn(const toolkit::TLabel& label, std::string_view text) override {
    const QFontMetrics metrics(WidgetOf(label).font());
    return {0, 0, metrics.horizontalAdvance(qt::FromUtf8(text)), metrics.height()};
  }

  std::vector<ErrorBox> ShownErrorBoxes() override {
    std::vector<ErrorBox> shown;
    for (const QMessageBox* box : ShownBoxes()) {
      shown.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
    }
    return shown;
  }

  std::vector<std::string> TakeOpenedAddresses() override {
    std::vector<std::string> opened;
    // Empties the recorder while reading it, so an address is returned by one call only.
    for (const QUrl& url : std::exchange(recorder_.opened, {})) {
      opened.push_back(url.toString().toStdString());
    }
    return opened;
  }

 protected:
  // A timer of the application's: the boxes' own loops fire it too.
  void StartTicking(std::function<void()> tick) override {
    // Assigning a new timer destroys a previous one, so there is at most one ticking. It first
    // fires from an event loop, not from within this call.
    ticker_ = std::make_unique<QTimer>();
    ticker_->setInterval(10);
    QObject::connect(ticker_.get(), &QTimer::timeout, std::move(tick));
    ticker_->start();
  }

  // Destroying the timer also drops its connection. CloseErrorBoxes relies on this, because its
  // tick refers to local variables that are gone once it returns.
  void StopTicking() override { ticker_.reset(); }

  void CloseErrorBoxInFront() override {
    auto* active = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Falls back on the last box found when the active modal widget is not a message box. At least
    // one box must be showing, which CloseErrorBoxes checks before it calls this.
    QMessageBox* box = active != nullptr ? active : ShownBoxes().back();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  }

 private:
  UrlRecorder recorder_;
  std::unique_ptr<QTimer> ticker_;
  QPointer<QWidget> shown_;
  std::unique_ptr<QWidget> other_;
};

}  // namespace

Session StartSession() {
  // Tests need no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Session session;
  session.application = toolkit::CreateApplication();
  session.user = std::make_unique<QtUser>();
  session.applicationOutlivesTheTests = ApplicationTeardownMayHang();
  return session;
}

}  // namespace contract
