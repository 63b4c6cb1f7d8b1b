/*
 * Starts the program's window for a test and works it through its native controls. The constructor
 * sets up the application, puts the shell recorder in place and only then creates and shows the
 * form. Input methods find the target by control name, send the input and mostly run the pending
 * messages, so that the texts, flags and recorded boxes read next are up to date.
 */
#include "window_fixture.h"

#include "support/win32/input.h"
#include "support/win32/shown_text.h"
#include "toolkit/win32/Text.h"
#include "window/ApplicationSetup.h"
#include "window/coupling_cases.h"

StartedWindow::StartedWindow() {
  // This variable outlives the window, so a side left by an earlier test would otherwise carry
  // over into this one.
  LastEditedSide = SideObserver;
  SetUpApplication(application);
  // The recorder keeps a pointer to this object, which therefore must stay where it is; the class
  // forbids copying.
  application.SetShell(
      [this](HWND owner, const std::wstring& address) { opened.emplace_back(owner, address); });
  form1 = std::make_unique<TForm1>(application);
  Window().Show();
  win32::Application::ProcessMessages();
}

std::string StartedWindow::Text(const char* control) const {
  // A label answers with its caption from the toolkit object; for other controls the text is read
  // from the native window.
  if (auto* label = dynamic_cast<const toolkit::TLabel*>(&Window().Named(control))) {
    return label->Caption();
  }
  return ShownText(Handle(control));
}

std::string StartedWindow::HintOf(const char* control) const { return HintOver(Window(), control); }

std::vector<std::string> StartedWindow::FieldTexts() const {
  std::vector<std::string> texts;
  for (const char* name : FieldNames) {
    texts.push_back(Text(name));
  }
  return texts;
}

bool StartedWindow::Modified(const char* field) const {
  return SendMessageW(Handle(field), EM_GETMODIFY, 0, 0) != 0;
}

std::vector<std::wstring> StartedWindow::Reported() const {
  std::vector<std::wstring> texts;
  for (const MessageBoxWatch::Box& box : boxes.boxes) {
    texts.push_back(box.text);
  }
  return texts;
}

void StartedWindow::Type(const char* field, std::wstring_view keys) {
  // Messages run after each character, so a calculation sees every intermediate text: typing 35.7
  // passes through 3, 35 and "35." first.
  for (const wchar_t key : keys) {
    input::Type(Handle(field), std::wstring_view(&key, 1));
    win32::Application::ProcessMessages();
  }
}

void StartedWindow::SelectAll(const char* field) { input::Type(Handle(field), L"\x01"); }

void StartedWindow::Retype(const char* field, std::wstring_view keys) {
  SelectAll(field);
  Type(field, keys);
}

void StartedWindow::Paste(const char* field, const std::wstring& text) {
  input::SetClipboardText(text);
  SelectAll(field);
  // The paste replaces the selection in one step, so the field never shows a half-entered text as
  // it does with typing.
  SendMessageW(Handle(field), WM_PASTE, 0, 0);
  win32::Application::ProcessMessages();
}

void StartedWindow::Click(const char* control) {
  // The spot holds both the window to send to and the point in it, so controls of different kinds
  // are clicked in the same way.
  const Spot spot = SpotOf(Window(), control);
  input::Click(spot.window, spot.at);
  win32::Application::ProcessMessages();
}

void StartedWindow::RightClick(const char* control) {
  const Spot spot = SpotOf(Window(), control);
  input::RightClick(spot.window, spot.at);
  win32::Application::ProcessMessages();
}
