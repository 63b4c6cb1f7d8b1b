#pragma once

#include <memory>

#include "toolkit/Controls.h"
#include "toolkit/ErrorQueue.h"
#include "toolkit/web/Dom.h"
#include "toolkit/web/ErrorBox.h"

namespace web {

class Form;

// The application as a page: the browser runs the loop, so Run() shows the main form and returns.
class Application final : public toolkit::TApplication {
 public:
  Application();

  void SetTitle(std::string_view title) override;
  std::unique_ptr<toolkit::TForm> CreateForm(const toolkit::FormDescription& description) override;
  std::optional<int> Run() override;
  void HandleException(const std::exception& exception) override;
  void OpenAddress(std::string_view url) override;
  // The page's language, which screen readers speak the captions in.
  void SetStandardTextLanguage(std::string_view language) override;
  // The error box's message is marked with it.
  void SetReportLanguage(std::string_view language) override { errorBox_.SetLanguage(language); }

 private:
  // Shows the queued reports once the event being processed has finished.
  void ShowReportsLater();

  Form* mainForm_ = nullptr;
  ErrorBox errorBox_;
  toolkit::ErrorQueue reports_;
  Callback showReports_;
};

}  // namespace web
