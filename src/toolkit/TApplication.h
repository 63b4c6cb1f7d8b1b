#pragma once

#include <QApplication>
#include <exception>
#include <memory>

#include "ErrorReport.h"

// The application object: title, classic look and hints, and the central report of exceptions
// that escape an event handler.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  // The program reads no command line: Qt sees only the program's name.
  TApplication();
  ~TApplication() override;

  static TApplication* Instance();

  // The title is the caption of the error box.
  void SetTitle(const QString& title);

  // Shows the main window, activates it and runs the message loop until it closes.
  int Run(QWidget& mainWindow);

  // Queues the exception's message, with a closing period, for the error report; it is shown once
  // the event being processed has finished, so no exception crosses Qt's own frames.
  void HandleException(const std::exception& exception);
  void SetErrorReport(std::unique_ptr<ErrorReport> report);

 private:
  std::unique_ptr<ErrorReport> errorReport_;
};
