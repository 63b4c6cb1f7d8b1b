#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

#include "support/qt/url_recorder.h"
#include "toolkit/qt/Edit.h"
#include "toolkit/qt/ErrorReport.h"
#include "toolkit/qt/Form.h"
#include "toolkit/qt/Label.h"
#include "toolkit/qt/SpeedButton.h"
#include "window/Visibilite.h"
#include "window/coupling_cases.h"

// Readable failure messages for field texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// Collects the messages the application would show in its error box.
class RecordingReport : public qt::ErrorReport {
 public:
  explicit RecordingReport(QStringList& messages) : messages_(messages) {}
  void Show(const QString& message) override { messages_.append(message); }

 private:
  QStringList& messages_;
};

// A freshly started window, shown and active on the offscreen platform, with the error report
// recorded instead of shown; a window that does not become active throws.
class StartedWindow {
 public:
  StartedWindow();
  ~StartedWindow();
  StartedWindow(const StartedWindow&) = delete;
  StartedWindow& operator=(const StartedWindow&) = delete;

  // Any control by its name, then each kind.
  QWidget& Control(const char* name) const;
  qt::Edit& Field(const char* name) const;
  qt::Label& Label(const char* name) const;
  qt::SpeedButton& Button(const char* name) const;
  QStringList FieldTexts() const;

  // Lets queued work (such as the error report) run, as the message loop would.
  static void ProcessEvents();

  QStringList errors;
  std::unique_ptr<TForm1> form1;
  // The window the toolkit built for it.
  qt::Form* window = nullptr;

 private:
  // Closes the window and gives the application its own error report back.
  void Close();
};

class WindowTest : public ::testing::Test, public StartedWindow {};
