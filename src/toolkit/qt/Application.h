#pragma once

#include <QApplication>
#include <QPointer>
#include <QTranslator>
#include <exception>
#include <memory>

#include "toolkit/Controls.h"
#include "toolkit/ErrorQueue.h"
#include "toolkit/qt/ErrorReport.h"

namespace qt {

class Form;

// The application object on Qt: title, icon, classic look and hints, forms, the message loop,
// the central report of exceptions that escape an event handler, and the desktop's browser.
// Everything, the error box included, speaks in the first form's font, set before the form is
// built so that it lays out its controls once, in the font they keep.
class Application : public QApplication, public toolkit::TApplication {
  Q_OBJECT

 public:
  // The program reads no command line: Qt sees only the program's name.
  Application();
  ~Application() override;

  static Application* Instance();

  // The title is the application's name and the caption of the error box.
  void SetTitle(std::string_view title) override;
  std::unique_ptr<toolkit::TForm> CreateForm(const toolkit::FormDescription& description) override;
  // Shows the main form, activates it and runs the message loop until it closes.
  std::optional<int> Run() override;
  // Queues the exception's report; the queue is shown once the event being processed has
  // finished, so no exception crosses Qt's own frames.
  void HandleException(const std::exception& exception) override;
  void OpenAddress(std::string_view url) override;
  // Qt's own texts, such as the edit boxes' context menu, from the system's Qt translations;
  // without them they stay in English.
  void SetStandardTextLanguage(std::string_view language) override;

  void SetErrorReport(std::unique_ptr<ErrorReport> report);

 private:
  void UseFormFont(const toolkit::FormDescription& description);

  std::unique_ptr<ErrorReport> errorReport_;
  toolkit::ErrorQueue errors_;
  bool usesFormFont_ = false;
  QTranslator standardTexts_;
  QPointer<Form> mainForm_;
};

}  // namespace qt
