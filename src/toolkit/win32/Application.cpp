/*
 * Runs the message loop, creates the forms, opens addresses through the shell and shows error
 * reports. The first form created is the main one, and its destruction ends Run. HandleException
 * only stores the exception and posts a message to a hidden window; WindowProc shows the queued
 * reports when the loop delivers it.
 */
#include "toolkit/win32/Application.h"

#include <shellapi.h>

#include "toolkit/win32/Form.h"
#include "toolkit/win32/Libraries.h"
#include "toolkit/win32/Text.h"

namespace win32 {

namespace {

constexpr wchar_t ClassName[] = L"SightmereApplication";
constexpr UINT ShowReportMessage = WM_APP;

void OpenWithShell(HWND owner, const std::wstring& address) {
  // The shell hands the address on through COM.
  libraries::StartCom();
  // Looked up on the first call only; if the function is not found, later calls do nothing either.
  static const auto execute =
      libraries::Find<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  // The shell's answer is ignored: if no browser starts, the click has no effect.
  if (execute != nullptr) {
    execute(owner, L"open", address.c_str(), nullptr, L"", SW_HIDE);
  }
}

}  // namespace

Application::Application()
    : reports_([this](const std::string& text) { ShowBox(text); }), shell_(OpenWithShell) {}

Application::~Application() {
  if (window_ != nullptr) {
    DestroyWindow(window_);
  }
  libraries::EndCom();
}

void Application::SetTitle(std::string_view title) { title_ = Widen(title); }

std::unique_ptr<toolkit::TForm> Application::CreateForm(
    const toolkit::FormDescription& description) {
  auto form = std::make_unique<Form>(description, FormFont::ScreenResolution());
  // The pointer is not owned: the caller holds the form and must keep it alive while the loop
  // runs.
  if (mainForm_ == nullptr) {
    mainForm_ = form.get();
    mainWindow_ = form->Handle();
  }
  return form;
}

std::optional<int> Application::Run() {
  // CreateForm must have been called first, as mainForm_ is null until then.
  mainForm_->SetOnDestroyed([] { PostQuitMessage(0); });
  mainForm_->Show();
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 on an error, so the test for more than 0 ends the loop
  // on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    Dispatch(message);
  }
  return static_cast<int>(message.wParam);
}

void Application::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    Dispatch(message);
  }
}

void Application::Dispatch(MSG& message) {
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Application::HandleException(const std::exception& exception) {
  reports_.Add(exception);
  // The window is made on the first error, so a run without errors has none.
  if (window_ == nullptr) {
    CreateReportWindow();
  }
  PostMessageW(window_, ShowReportMessage, 0, 0);
}

void Application::CreateReportWindow() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = ClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
  // HWND_MESSAGE makes a window that is never shown and gets no broadcasts; it exists only to
  // receive posted messages.
  window_ = CreateWindowExW(0, ClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  // Messages sent during creation come before this is stored; they go to DefWindowProcW, which
  // does not need it.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Application::ShowBox(const std::string& text) const {
  // Owned by the active window of the program, which it disables while it is shown and
  // activates again afterwards.
  HWND active = GetActiveWindow();
  HWND owner = active != nullptr ? active : mainWindow_;
  MessageBoxW(owner, Widen(text).c_str(), title_.c_str(), MB_ICONSTOP | MB_OK | MB_APPLMODAL);
}

void Application::OpenAddress(std::string_view url) { shell_(mainWindow_, Widen(url)); }

LRESULT CALLBACK Application::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == ShowReportMessage) {
    if (auto* application =
            reinterpret_cast<Application*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      application->reports_.ShowQueued();
    }
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32

std::unique_ptr<toolkit::TApplication> toolkit::CreateApplication() {
  return std::make_unique<win32::Application>();
}
