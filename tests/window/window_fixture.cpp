/*
 * Starts and ends the Qt window around each test and finds its controls by object name. Error
 * messages go to the test's own list while the window lives, and the message box report is put
 * back afterwards. Expected distances are computed with the calc functions.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QTest>

#include "TApplication.h"
#include "calc/calc.h"
#include "show_active.h"

namespace {
template <typename Widget>
Widget& Child(const TForm1& window, const char* name) {
  // The search matches name and type together, so a control of another type also ends in the
  // exception.
  auto* child = window.findChild<Widget*>(QString::fromLatin1(name));
  if (child == nullptr) {
    throw std::runtime_error(std::string("no control named ") + name);
  }
  return *child;
}
}  // namespace

// The height must be one that ReadFieldNumber accepts, as its value is used without a further
// check.
QString DistanceFor(const QString& height) {
  const QByteArray text = height.toLatin1();
  const calc::FieldNumber number = calc::ReadFieldNumber({text.constData(), size_t(text.size())});
  return QString::fromStdString(calc::FormatFieldNumber(calc::TangentDistanceKm(number.value), 1));
}

void WindowTest::SetUp() {
  LastEditedSide = SideObserver;
  // The report is replaced before the window is created, so a message raised during construction
  // is recorded too.
  TApplication::Instance()->SetErrorReport(std::make_unique<RecordingReport>(errors));
  window = std::make_unique<TForm1>();
  ASSERT_TRUE(ShowActive(*window));
}

void WindowTest::TearDown() {
  // The window goes first, while the recorder is still in place. The recorder refers to this
  // test's list and must not stay in the application, which outlives the test.
  window.reset();
  TApplication::Instance()->SetErrorReport(std::make_unique<MessageBoxReport>());
}

TEdit& WindowTest::Field(const char* name) const { return Child<TEdit>(*window, name); }
TLabel& WindowTest::Label(const char* name) const { return Child<TLabel>(*window, name); }
TSpeedButton& WindowTest::Button(const char* name) const {
  return Child<TSpeedButton>(*window, name);
}

QStringList WindowTest::FieldTexts() const {
  QStringList texts;
  for (const char* name : FieldNames) {
    texts.append(Field(name).text());
  }
  return texts;
}

void WindowTest::ProcessEvents() { QCoreApplication::processEvents(); }
