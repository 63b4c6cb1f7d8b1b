#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "toolkit/Controls.h"
#include "toolkit/ErrorQueue.h"

namespace win32 {

class Form;

// The application object on Win32: builds forms, runs the message loop, shows the central error
// report through MessageBoxW and hands web addresses to the shell. A hidden message-only window
// of its own, made at the first report, is told of each report queued, so the queue is shown
// once the event that raised it has been processed, in any message loop.
class Application : public toolkit::TApplication {
 public:
  // How a URL reaches the browser: ShellExecuteW by default.
  using Shell = std::function<void(HWND owner, const std::wstring& url)>;

  Application();
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  void SetTitle(std::string_view title) override;
  std::unique_ptr<toolkit::TForm> CreateForm(const toolkit::FormDescription& description) override;
  std::optional<int> Run() override;
  void HandleException(const std::exception& exception) override;
  void OpenAddress(std::string_view url) override;

  void SetShell(Shell shell) { shell_ = std::move(shell); }
  // Dispatches the messages already queued, as the message loop would.
  static void ProcessMessages();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void Dispatch(MSG& message);
  void CreateReportWindow();
  void ShowBox(const std::string& text) const;

  HWND window_ = nullptr;
  Form* mainForm_ = nullptr;
  HWND mainWindow_ = nullptr;
  std::wstring title_;
  toolkit::ErrorQueue reports_;
  Shell shell_;
};

}  // namespace win32
