/*
 * Starts a window for one test and finds its controls by object name. The constructor resets the
 * shared side, then installs the recording report, then builds and activates the form. Lookups
 * search the live form, so they need `window` to be non-null.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "support/qt/show_active.h"
#include "toolkit/qt/Application.h"

namespace {
template <typename Widget>
Widget& Child(const QWidget& window, const char* name) {
  // A control of another type than `Widget` also comes back null, so a wrong kind throws just like
  // a wrong name.
  auto* child = window.findChild<Widget*>(QString::fromLatin1(name));
  if (child == nullptr) {
    throw std::runtime_error(std::string("no control named ") + name);
  }
  return *child;
}
}  // namespace

StartedWindow::StartedWindow() {
  LastEditedSide = SideObserver;
  qt::Application::Instance()->SetErrorReport(std::make_unique<RecordingReport>(errors));
  form1 = std::make_unique<TForm1>(*qt::Application::Instance());
  window = &dynamic_cast<qt::Form&>(form1->Form());
  if (!ShowActive(*window)) {
    // A throwing constructor never reaches the destructor, so the clean-up has to be called here.
    Close();
    throw std::runtime_error("the window did not become active");
  }
}

StartedWindow::~StartedWindow() { Close(); }

void StartedWindow::Close() {
  window = nullptr;
  form1.reset();
  // The recording report refers to `errors`, so it is replaced while that list still exists.
  qt::Application::Instance()->SetErrorReport(std::make_unique<qt::MessageBoxReport>());
}

QWidget& StartedWindow::Control(const char* name) const { return Child<QWidget>(*window, name); }
qt::Edit& StartedWindow::Field(const char* name) const { return Child<qt::Edit>(*window, name); }
qt::Label& StartedWindow::Label(const char* name) const { return Child<qt::Label>(*window, name); }
qt::SpeedButton& StartedWindow::Button(const char* name) const {
  return Child<qt::SpeedButton>(*window, name);
}

QStringList StartedWindow::FieldTexts() const {
  QStringList texts;
  for (const char* name : FieldNames) {
    texts.append(Field(name).text());
  }
  return texts;
}

void StartedWindow::ProcessEvents() { QCoreApplication::processEvents(); }
