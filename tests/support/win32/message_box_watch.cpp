/*
 * Records and closes message boxes from a thread timer. The box's own message loop dispatches
 * Tick, which enumerates the thread's windows; CloseIfBox then reads each visible dialog, stores
 * the record and presses OK. Tick receives no object, so it reaches the watch through the shared
 * active pointer, which a second watch would take over.
 */
#include "message_box_watch.h"

namespace {

constexpr UINT TickMs = 20;
// The control of a message box that holds its text.
constexpr int TextId = 0xFFFF;

MessageBoxWatch* active = nullptr;

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

BOOL CALLBACK ReadControl(HWND control, LPARAM box) {
  auto& shown = *reinterpret_cast<MessageBoxWatch::Box*>(box);
  const std::wstring kind = ClassOf(control);
  if (_wcsicmp(kind.c_str(), L"Button") == 0) {
    ++shown.buttons;
  } else if (_wcsicmp(kind.c_str(), L"Static") == 0 &&
             (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    // The system's icons are shared, so comparing handles is enough to recognise the stop icon.
    shown.stopIcon = icon == LoadIconW(nullptr, IDI_HAND);
  }
  return TRUE;
}

}  // namespace

MessageBoxWatch::MessageBoxWatch() : timer_(SetTimer(nullptr, 0, TickMs, Tick)) { active = this; }

MessageBoxWatch::~MessageBoxWatch() {
  KillTimer(nullptr, timer_);
  active = nullptr;
}

void CALLBACK MessageBoxWatch::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (active != nullptr) {
    EnumThreadWindows(GetCurrentThreadId(), CloseIfBox, reinterpret_cast<LPARAM>(active));
  }
}

BOOL CALLBACK MessageBoxWatch::CloseIfBox(HWND window, LPARAM watch) {
  // #32770 is the window class of system dialogs; returning TRUE goes on to the next window.
  if (ClassOf(window) != L"#32770" || !IsWindowVisible(window)) {
    return TRUE;
  }
  Box box;
  box.caption = TextOf(window);
  box.text = TextOf(GetDlgItem(window, TextId));
  EnumChildWindows(window, ReadControl, reinterpret_cast<LPARAM>(&box));
  // Must be read before the click below, since a closing message box enables its owner again.
  HWND owner = GetWindow(window, GW_OWNER);
  box.ownerEnabled = owner != nullptr && IsWindowEnabled(owner);
  reinterpret_cast<MessageBoxWatch*>(watch)->boxes.push_back(box);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
  return TRUE;
}
