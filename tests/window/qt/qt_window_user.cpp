// The window's user on Qt: Qt Test's key and mouse events, the application's clipboard, and the
// widgets read back, on the started window of the fixture.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/qt/Application.h"
#include "toolkit/qt/Text.h"
#include "window/ApplicationSetup.h"
#include "window/window_user.h"
#include "window_fixture.h"

namespace windowtest {

namespace {

class QtWindowUser : public User {
 public:
  void Type(const char* field, std::string_view text) override {
    for (const QChar character : qt::FromUtf8(text)) {
      QTest::keyClicks(&shown_.Field(field), QString(character));
      StartedWindow::ProcessEvents();
    }
  }

  void Press(const char* field, Key) override {
    QTest::keyClick(&shown_.Field(field), Qt::Key_Delete);
    StartedWindow::ProcessEvents();
  }

  void Press(const char* field, Shortcut shortcut) override {
    static constexpr Qt::Key Keys[] = {Qt::Key_A, Qt::Key_X, Qt::Key_V, Qt::Key_Z};
    QTest::keyClick(&shown_.Field(field), Keys[static_cast<int>(shortcut)], Qt::ControlModifier);
    // Nothing runs between a selection and the keys that follow it, as between a user's keys: a
    // field without the keyboard focus loses its selection at the loop's next turn.
    if (shortcut != Shortcut::SelectAll) {
      StartedWindow::ProcessEvents();
    }
  }

  void SetClipboard(std::string_view text) override {
    QGuiApplication::clipboard()->setText(qt::FromUtf8(text));
  }

  void PressTab(bool backwards) override {
    QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
  }

  // Through the window, as the system delivers a click: Qt finds the widget under the pointer.
  void Click(const char* field) override {
    const qt::Edit& box = shown_.Field(field);
    QTest::mouseClick(shown_.window->windowHandle(), Qt::LeftButton, {},
                      box.mapTo(shown_.window, box.rect().center()));
  }

  std::string ShownText(const char* control) override {
    const QWidget& widget = shown_.Control(control);
    if (const auto* box = dynamic_cast<const QLineEdit*>(&widget)) {
      return box->text().toStdString();
    }
    return dynamic_cast<const QLabel&>(widget).text().toStdString();
  }

  std::string ShownTitle() override { return shown_.window->windowTitle().toStdString(); }

  std::string HintOf(const char* control) override {
    return shown_.Control(control).toolTip().toStdString();
  }

  std::string FocusedField() override {
    const auto* box = dynamic_cast<const qt::Edit*>(QApplication::focusWidget());
    return box == nullptr ? std::string() : box->objectName().toStdString();
  }

  Selection SelectionOf(const char* field) override {
    const qt::Edit& box = shown_.Field(field);
    if (!box.hasSelectedText()) {
      return {box.cursorPosition(), box.cursorPosition()};
    }
    return {box.selectionStart(), box.selectionEnd()};
  }

  std::vector<std::string> ShownErrors() override {
    std::vector<std::string> messages;
    for (const QString& message : shown_.errors) {
      messages.push_back(message.toStdString());
    }
    return messages;
  }

  toolkit::TForm& Form() override { return shown_.form1->Form(); }

 private:
  StartedWindow shown_;
};

}  // namespace

std::unique_ptr<User> StartWindow() {
  SetUpApplication(*qt::Application::Instance());
  return std::make_unique<QtWindowUser>();
}

}  // namespace windowtest
