#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

#include "ErrorReport.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TSpeedButton.h"
#include "Visibilite.h"

// Readable failure messages for field texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline const char* const FieldNames[] = {"Altitude1", "Distance1", "Altitude2", "Distance2",
                                         "Distance3"};

// The distance text the window shows for an accepted height text.
QString DistanceFor(const QString& height);

// Collects the messages the application would show in its error box.
class RecordingReport : public ErrorReport {
 public:
  explicit RecordingReport(QStringList& messages) : messages_(messages) {}
  void Show(const QString& message) override { messages_.append(message); }

 private:
  QStringList& messages_;
};

// A freshly started window, shown and active on the offscreen platform, with the error report
// recorded instead of shown.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TEdit& Field(const char* name) const;
  TLabel& Label(const char* name) const;
  TSpeedButton& Button(const char* name) const;
  QStringList FieldTexts() const;

  // Lets queued work (such as the error report) run, as the message loop would.
  static void ProcessEvents();

  std::unique_ptr<TForm1> window;
  QStringList errors;
};
