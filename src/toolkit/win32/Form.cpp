#include "toolkit/win32/Form.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/FormLayout.h"
#include "toolkit/win32/Text.h"

namespace win32 {

namespace {

constexpr wchar_t ClassName[] = L"SightmereForm";
constexpr DWORD Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// One click on a scroll bar's arrow moves by this many design pixels.
constexpr int ScrollLine = 8;

// The program's MAINICON in the image nearest the size, or nullptr where it has none.
HICON Icon(int width, int height) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                       GetSystemMetrics(width), GetSystemMetrics(height),
                                       LR_SHARED));
}

void RegisterFormClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    // The program's icon, each size drawn for it: the title bar takes the small one.
    windowClass.hIcon = Icon(SM_CXICON, SM_CYICON);
    windowClass.hIconSm = Icon(SM_CXSMICON, SM_CYSMICON);
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

Form::Form(const toolkit::FormDescription& description, int resolution)
    : font_(Widen(description.fontName), description.fontHeight, resolution) {
  RegisterFormClass(WindowProc);
  RECT outer{0, 0, font_.Scaled(toolkit::ClientWidth(description)),
             font_.Scaled(toolkit::ClientHeight(description))};
  AdjustWindowRectEx(&outer, Style, FALSE, 0);
  CreateWindowExW(0, ClassName, Widen(description.caption).c_str(), Style, CW_USEDEFAULT,
                  CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                  nullptr, GetModuleHandleW(nullptr), this);
  hints_ = std::make_unique<Hints>(handle_);
  Build(description);
  UpdateScrollBars();
}

Form::~Form() {
  if (handle_ != nullptr) {
    DestroyWindow(handle_);
  }
}

void Form::Build(const toolkit::FormDescription& description) {
  for (const toolkit::ControlDescription& control : description.controls) {
    switch (control.kind) {
      case toolkit::ControlKind::Edit: {
        controls_.push_back(std::make_unique<win32::Edit>(*this, control));
        break;
      }
      case toolkit::ControlKind::Label:
      case toolkit::ControlKind::Link: {
        controls_.push_back(std::make_unique<win32::Label>(*this, control));
        break;
      }
      case toolkit::ControlKind::SpeedButton: {
        auto button = std::make_unique<win32::SpeedButton>(*this, control);
        speedButtons_.push_back(button.get());
        controls_.push_back(std::move(button));
        break;
      }
    }
    named_.emplace(control.name, controls_.back().get());
  }
  const toolkit::Extent extent = toolkit::BlockExtent(description);
  extent_ = {font_.Scaled(extent.width), font_.Scaled(extent.height)};
  for (std::size_t field : toolkit::TabOrder(description)) {
    tabOrder_.push_back(static_cast<win32::Edit*>(controls_[field].get()));
  }
  if (const auto first = toolkit::FirstField(description)) {
    // The first key typed replaces the first field's text.
    focused_ = controls_[*first]->Handle();
    SendMessageW(focused_, EM_SETSEL, 0, -1);
  }
}

Control& Form::Named(std::string_view name) const {
  const auto found = named_.find(name);
  if (found == named_.end()) {
    throw std::out_of_range("the form has no control named " + std::string(name));
  }
  return *found->second;
}

template <typename Kind>
Kind& Form::NamedOfKind(std::string_view name) const {
  auto* control = dynamic_cast<Kind*>(&Named(name));
  if (control == nullptr) {
    throw std::out_of_range("the form's control " + std::string(name) + " is of another kind");
  }
  return *control;
}

toolkit::TEdit& Form::Edit(std::string_view name) { return NamedOfKind<win32::Edit>(name); }

toolkit::TLabel& Form::Label(std::string_view name) { return NamedOfKind<win32::Label>(name); }

toolkit::TSpeedButton& Form::SpeedButton(std::string_view name) {
  return NamedOfKind<win32::SpeedButton>(name);
}

void Form::Show() {
  ShowWindow(handle_, SW_SHOWNORMAL);
  UpdateWindow(handle_);
  SetForegroundWindow(handle_);
}

RECT Form::Bounds(const toolkit::ControlDescription& description) const {
  const int left = font_.Scaled(description.left) - scrolled_.x;
  const int top = font_.Scaled(description.top) - scrolled_.y;
  return {left, top, left + font_.Scaled(description.width),
          top + font_.Scaled(description.height)};
}

void Form::TabFrom(const win32::Edit& field, bool backwards) {
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), &field);
  if (at == tabOrder_.end()) {
    return;
  }
  const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
  const std::ptrdiff_t step = backwards ? count - 1 : 1;
  tabOrder_[((at - tabOrder_.begin()) + step) % count]->Enter();
}

void Form::RaiseGroup(const win32::SpeedButton& down) {
  for (win32::SpeedButton* button : speedButtons_) {
    if (button != &down && button->GroupIndex() == down.GroupIndex()) {
      button->Raise();
    }
  }
}

void Form::UpdateScrollBars() {
  // The system shows a bar only while the page is smaller than the range, and keeps the
  // position inside the range; the controls follow the position.
  RECT client;
  GetClientRect(handle_, &client);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = extent_.cx - 1;
  info.nPage = client.right;
  info.nPos = scrolled_.x;
  SetScrollInfo(handle_, SB_HORZ, &info, TRUE);
  info.nMax = extent_.cy - 1;
  info.nPage = client.bottom;
  info.nPos = scrolled_.y;
  SetScrollInfo(handle_, SB_VERT, &info, TRUE);
  FollowScrollBars();
}

void Form::Scroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(handle_, bar, &info);
  const int line = font_.Scaled(ScrollLine);
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(handle_, bar, &info, TRUE);
  FollowScrollBars();
}

void Form::FollowScrollBars() {
  const POINT position{GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT)};
  if (position.x != scrolled_.x || position.y != scrolled_.y) {
    ScrollWindowEx(handle_, scrolled_.x - position.x, scrolled_.y - position.y, nullptr, nullptr,
                   nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    scrolled_ = position;
  }
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    form->handle_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return form->Receive(message, wParam, lParam);
}

LRESULT Form::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (Control* control = Control::FromHandle(reinterpret_cast<HWND>(lParam))) {
        control->Command(HIWORD(wParam));
      }
      return 0;
    case WM_CTLCOLORSTATIC: {
      auto dc = reinterpret_cast<HDC>(wParam);
      const Control* control = Control::FromHandle(reinterpret_cast<HWND>(lParam));
      SetTextColor(dc, control != nullptr ? control->TextColour() : GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        hints_->Hide();
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(handle_, focus)) {
          focused_ = focus;
        }
      } else if (focused_ != nullptr && !IsIconic(handle_)) {
        SetFocus(focused_);
      }
      return 0;
    case WM_SETFOCUS:
      if (focused_ != nullptr) {
        SetFocus(focused_);
      }
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      return 0;
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_DESTROY:
      if (onDestroyed_) {
        onDestroyed_();
      }
      return 0;
    default:
      return DefWindowProcW(handle_, message, wParam, lParam);
  }
}

}  // namespace win32
