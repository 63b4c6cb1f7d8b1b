#include "toolkit/web/Application.h"

#include "toolkit/web/Form.h"

namespace web {

Application::Application()
    : errorBox_([this] { ShowReportsLater(); }),
      // The browser cannot wait for a box to close: a box shows only once the one before it has
      // been closed, and its closing shows the next.
      reports_([this](const std::string& text) { errorBox_.Show(text); }),
      showReports_([this](const val&) {
        if (!errorBox_.Showing()) {
          reports_.ShowNext();
        }
      }) {}

void Application::SetTitle(std::string_view title) { errorBox_.SetCaption(title); }

std::unique_ptr<toolkit::TForm> Application::CreateForm(
    const toolkit::FormDescription& description) {
  auto form = std::make_unique<Form>(description);
  if (mainForm_ == nullptr) {
    mainForm_ = form.get();
  }
  return form;
}

std::optional<int> Application::Run() {
  if (mainForm_ != nullptr) {
    mainForm_->Show();
  }
  return std::nullopt;
}

void Application::HandleException(const std::exception& exception) {
  reports_.Add(exception);
  ShowReportsLater();
}

void Application::ShowReportsLater() {
  // A resolved promise's reaction runs once the current event has been dealt with.
  val::global("Promise").call<val>("resolve").call<void>("then", showReports_.Function());
}

void Application::OpenAddress(std::string_view url) {
  Window().call<void>("open", Text(url), val("_blank"), val("noopener"));
}

void Application::SetStandardTextLanguage(std::string_view language) {
  SetLanguage(Document()["documentElement"], language);
}

}  // namespace web

std::unique_ptr<toolkit::TApplication> toolkit::CreateApplication() {
  return std::make_unique<web::Application>();
}
