// The user of the Win32 toolkit: the window messages the system sends a control for keys and
// clicks, the system clipboard, and the native controls read back.
#include <gtest/gtest.h>
#include <windows.h>
// After the Windows headers it builds on.
#include <commctrl.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <utility>

#include "support/win32/input.h"
#include "support/win32/shown_text.h"
#include "toolkit/contract/classic_colours.h"
#include "toolkit/contract/user.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/Control.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/GraphicControl.h"
#include "toolkit/win32/Text.h"

namespace contract {

namespace {

// The control of a message box that holds its text.
constexpr int MessageBoxTextId = 0xFFFF;

HWND HandleOf(const toolkit::TControl& control) {
  return dynamic_cast<const win32::Control&>(control).Handle();
}

// Where the mouse finds a control: the window that takes its messages there, its own or, for a
// graphic control, its form's, and points of that window's client area: the control's top-left
// corner, its middle and just right of it.
struct Spot {
  HWND window;
  POINT corner;
  POINT inside;
  POINT outside;
};

Spot SpotOf(const toolkit::TControl& control) {
  if (const auto* part = dynamic_cast<const win32::GraphicControl*>(&control)) {
    const RECT place = part->Place();
    const int middle = (place.top + place.bottom) / 2;
    return {part->Owner().Handle(),
            {place.left, place.top},
            {(place.left + place.right) / 2, middle},
            {place.right + 4, middle}};
  }
  HWND window = HandleOf(control);
  RECT client;
  GetClientRect(window, &client);
  return {
      window, {0, 0}, {client.right / 2, client.bottom / 2}, {client.right + 4, client.bottom / 2}};
}

// The messages of each mouse button's press and release, and the flag of its being held.
struct ButtonMessages {
  UINT down;
  UINT up;
  WPARAM held;
};

ButtonMessages MessagesOf(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON};
    case MouseButton::Right:
      return {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON};
    case MouseButton::Middle:
      break;
  }
  return {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON};
}

void Send(HWND control, UINT message, WPARAM keys, POINT at) {
  SendMessageW(control, message, keys, MAKELPARAM(at.x, at.y));
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The thread's visible windows of one class.
struct Shown {
  const wchar_t* className;
  std::vector<HWND> windows{};
};

BOOL CALLBACK CollectShown(HWND window, LPARAM shown) {
  auto& collected = *reinterpret_cast<Shown*>(shown);
  if (ClassOf(window) == collected.className && IsWindowVisible(window)) {
    collected.windows.push_back(window);
  }
  return TRUE;
}

std::vector<HWND> ShownWindows(const wchar_t* className) {
  Shown shown{className};
  EnumThreadWindows(GetCurrentThreadId(), CollectShown, reinterpret_cast<LPARAM>(&shown));
  return shown.windows;
}

std::vector<HWND> ShownBoxes() { return ShownWindows(L"#32770"); }

COLORREF ToColorRef(std::uint32_t rgb) { return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The desktop's colours during the session: the classic ones, which the toolkit paints its
// controls with as the system gives them; the user's own come back at the end.
class ClassicDesktop {
 public:
  ClassicDesktop() {
    COLORREF classic[std::size(Elements)];
    for (std::size_t i = 0; i < std::size(Elements); ++i) {
      saved_[i] = GetSysColor(Elements[i]);
      classic[i] = ToColorRef(Classic[i]);
    }
    SetSysColors(static_cast<int>(std::size(Elements)), Elements, classic);
  }
  ~ClassicDesktop() { SetSysColors(static_cast<int>(std::size(Elements)), Elements, saved_); }
  ClassicDesktop(const ClassicDesktop&) = delete;
  ClassicDesktop& operator=(const ClassicDesktop&) = delete;

 private:
  static constexpr INT Elements[] = {COLOR_BTNFACE, COLOR_3DLIGHT, COLOR_BTNHIGHLIGHT,
                                     COLOR_BTNSHADOW, COLOR_3DDKSHADOW};
  static constexpr std::uint32_t Classic[] = {ButtonFace, ButtonFace, ButtonHighlight, ButtonShadow,
                                              ButtonDarkShadow};
  COLORREF saved_[std::size(Elements)] = {};
};

// What a tick of the timer inside the message boxes' loops does.
std::function<void()> onTick;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (onTick) {
    onTick();
  }
}

class Win32User : public User {
 public:
  explicit Win32User(win32::Application& application) {
    application.SetShell(
        [this](HWND, const std::wstring& address) { opened_.push_back(win32::Narrow(address)); });
  }

  void Show(toolkit::TForm& form) override {
    shown_ = &dynamic_cast<win32::Form&>(form);
    // The pointer rests away from the new window until the test moves it.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    shown_->Show();
    ProcessEvents();
  }

  void ProcessEvents() override { win32::Application::ProcessMessages(); }

  void Type(toolkit::TEdit& edit, std::string_view text) override {
    input::Type(HandleOf(edit), win32::Widen(text));
  }

  void Press(toolkit::TEdit& edit, Key key) override {
    static constexpr WPARAM Keys[] = {VK_HOME, VK_END, VK_LEFT, VK_BACK, VK_DELETE};
    if (key == Key::Backspace) {
      // The system turns the key into its character, which the box acts on.
      input::Type(HandleOf(edit), L"\b");
      return;
    }
    input::Key(HandleOf(edit), Keys[static_cast<int>(key)]);
  }

  void Press(toolkit::TEdit& edit, Shortcut shortcut) override {
    // The control characters the system makes of Ctrl+A, Ctrl+X, Ctrl+V and Ctrl+Z.
    static constexpr wchar_t Characters[] = {0x01, 0x18, 0x16, 0x1A};
    input::Type(HandleOf(edit), std::wstring(1, Characters[static_cast<int>(shortcut)]));
  }

  void SetClipboard(std::string_view text) override { input::SetClipboardText(win32::Widen(text)); }

  void PressTab(bool backwards) override {
    ASSERT_NE(GetFocus(), nullptr);
    input::Key(GetFocus(), VK_TAB, backwards);
  }

  const toolkit::TEdit* FocusedEdit() override {
    return dynamic_cast<const toolkit::TEdit*>(win32::Control::FromHandle(GetFocus()));
  }

  Selection SelectionOf(const toolkit::TEdit& edit) override {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(HandleOf(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
  }

  int FirstShownCharacter(const toolkit::TEdit& edit) override {
    // For a single-line box, the first visible character.
    return static_cast<int>(SendMessageW(HandleOf(edit), EM_GETFIRSTVISIBLELINE, 0, 0));
  }

  void Press(toolkit::TControl& control, MouseButton button) override {
    const ButtonMessages messages = MessagesOf(button);
    const Spot spot = SpotOf(control);
    Send(spot.window, messages.down, messages.held, spot.inside);
  }

  void Release(toolkit::TControl& control, MouseButton button, bool inside) override {
    const ButtonMessages messages = MessagesOf(button);
    const Spot spot = SpotOf(control);
    const POINT at = inside ? spot.inside : spot.outside;
    if (!inside) {
      Send(spot.window, WM_MOUSEMOVE, messages.held, at);
    }
    Send(spot.window, messages.up, 0, at);
  }

  void DoubleClick(toolkit::TControl& control) override {
    const Spot spot = SpotOf(control);
    // The system makes the second press a double click only for classes that ask for it.
    const bool doubleClicks = (GetClassLongPtrW(spot.window, GCL_STYLE) & CS_DBLCLKS) != 0;
    Send(spot.window, WM_LBUTTONDOWN, MK_LBUTTON, spot.inside);
    Send(spot.window, WM_LBUTTONUP, 0, spot.inside);
    Send(spot.window, doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, spot.inside);
    Send(spot.window, WM_LBUTTONUP, 0, spot.inside);
  }

  // The tooltip asks the system where the pointer is; the window gets the move as the system
  // sends it.
  void Hover(toolkit::TControl& control) override {
    const Spot spot = SpotOf(control);
    POINT onScreen = spot.inside;
    ClientToScreen(spot.window, &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    Send(spot.window, WM_MOUSEMOVE, 0, spot.inside);
  }

  void MoveWhileHeld(toolkit::TControl& control, MouseButton button, bool inside) override {
    const Spot spot = SpotOf(control);
    Send(spot.window, WM_MOUSEMOVE, MessagesOf(button).held, inside ? spot.inside : spot.outside);
  }

  // Another top-level window takes the activation, then the form again, as clicks on them would.
  void Deactivate() override {
    other_ = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50,
                             nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(other_);
    ProcessEvents();
  }

  void Reactivate() override {
    SetActiveWindow(shown_->Handle());
    ProcessEvents();
    DestroyWindow(std::exchange(other_, nullptr));
  }

  void Wait(std::chrono::milliseconds time) override {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(time.count());
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
      ProcessEvents();
    }
  }

  // The tooltip on screen, which shows the hint's text as its own.
  std::string ShownHint() override {
    const std::vector<HWND> shown = ShownWindows(TOOLTIPS_CLASSW);
    return shown.empty() ? std::string() : ShownText(shown.front());
  }

  // Read from the window's surface: what it shows.
  std::uint32_t PixelAt(const toolkit::TControl& control, int x, int y) override {
    const Spot spot = SpotOf(control);
    const win32::FormFont& font = shown_->Font();
    UpdateWindow(spot.window);
    HDC dc = GetDC(spot.window);
    const COLORREF shown =
        GetPixel(dc, spot.corner.x + font.Scaled(x), spot.corner.y + font.Scaled(y));
    ReleaseDC(spot.window, dc);
    return static_cast<std::uint32_t>(GetRValue(shown)) << 16 |
           static_cast<std::uint32_t>(GetGValue(shown)) << 8 | GetBValue(shown);
  }

  Bounds BoundsOf(const toolkit::TLabel& label) override {
    const RECT shown = dynamic_cast<const win32::GraphicControl&>(label).Place();
    return {shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top};
  }

  Bounds ExtentIn(const toolkit::TLabel& label, std::string_view text) override {
    // In the form's window, in its font.
    const win32::Form& form = dynamic_cast<const win32::GraphicControl&>(label).Owner();
    const std::wstring wide = win32::Widen(text);
    HDC dc = GetDC(form.Handle());
    HGDIOBJ previous = SelectObject(dc, form.Font().Font());
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(form.Handle(), dc);
    return {0, 0, extent.cx, extent.cy};
  }

  std::vector<ErrorBox> ShownErrorBoxes() override {
    std::vector<ErrorBox> shown;
    for (HWND box : ShownBoxes()) {
      shown.push_back({ShownText(box), ShownText(GetDlgItem(box, MessageBoxTextId))});
    }
    return shown;
  }

  std::vector<std::string> TakeOpenedAddresses() override { return std::exchange(opened_, {}); }

 protected:
  // A timer of the thread's: the boxes' own loops dispatch it too.
  void StartTicking(std::function<void()> tick) override {
    onTick = std::move(tick);
    timer_ = SetTimer(nullptr, 0, 10, Tick);
  }

  void StopTicking() override {
    KillTimer(nullptr, timer_);
    onTick = {};
  }

  void CloseErrorBoxInFront() override {
    HWND active = GetActiveWindow();
    HWND box = ClassOf(active) == L"#32770" ? active : ShownBoxes().front();
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  }

 private:
  ClassicDesktop desktop_;
  win32::Form* shown_ = nullptr;
  HWND other_ = nullptr;
  std::vector<std::string> opened_;
  UINT_PTR timer_ = 0;
};

}  // namespace

Session StartSession() {
  Session session;
  session.application = toolkit::CreateApplication();
  session.user =
      std::make_unique<Win32User>(dynamic_cast<win32::Application&>(*session.application));
  return session;
}

}  // namespace contract
