#pragma once

// A toolkit that shows nothing: it builds a form's controls from their descriptions and records
// what the window tells screen readers of each, for the page's HTML to say before the module runs.

#include <memory>

#include "toolkit/Controls.h"
#include "toolkit/web/Markup.h"

class RecordingApplication : public toolkit::TApplication {
 public:
  // What the window's controls were last described as, by their names.
  const web::ScreenReaderTexts& Texts() const { return texts_; }

  void SetTitle(std::string_view /*title*/) override {}
  std::unique_ptr<toolkit::TForm> CreateForm(const toolkit::FormDescription& description) override;
  std::optional<int> Run() override { return 0; }
  // Building the window runs no handler: a report would be a fault of the build.
  void HandleException(const std::exception& exception) override;
  void OpenAddress(std::string_view /*url*/) override {}

 private:
  web::ScreenReaderTexts texts_;
};
