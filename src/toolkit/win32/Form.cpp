#include "toolkit/win32/Form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "toolkit/FormLayout.h"
#include "toolkit/win32/Text.h"

namespace win32 {

namespace {

// The casts to short keep the sign: while the mouse is captured, a point left of the window
// arrives as 0xFFFF and must become -1, not 65535.
POINT PointOf(LPARAM lParam) {
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

constexpr wchar_t ClassName[] = L"SightmereForm";
// WS_CLIPCHILDREN keeps the form's own painting and erasing off the edit boxes.
constexpr DWORD Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// One click on a scroll bar's arrow moves by this many design pixels.
constexpr int ScrollLine = 8;

// The program's MAINICON in the image nearest the size, or nullptr where it has none.
HICON Icon(int width, int height) {
  // The parameters are system metric indexes such as SM_CXICON, not pixels. LR_SHARED leaves the
  // icon to the system, so nobody destroys it.
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                       GetSystemMetrics(width), GetSystemMetrics(height),
                                       LR_SHARED));
}

void RegisterFormClass(WNDPROC procedure) {
  // The static initialiser runs once per process, so later forms reuse the class and the procedure
  // given by the first.
  static const bool registered = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // A double click on a label is one click, on a speed button two.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour used as a class brush is passed as its index plus one, since zero means no
    // brush.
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
  // Grows the wanted client area by the frame, which can make left and top negative. With a frame
  // of 8, a client width of 300 runs from -8 to 308, hence the width of 316 taken as right minus
  // left below.
  AdjustWindowRectEx(&outer, Style, FALSE, 0);
  // The result is not needed: WindowProc receives this pointer with WM_NCCREATE and sets handle_
  // before the call returns.
  CreateWindowExW(0, ClassName, Widen(description.caption).c_str(), Style, CW_USEDEFAULT,
                  CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                  nullptr, GetModuleHandleW(nullptr), this);
  // Must precede Build, which registers the parts' hints through HintChanged.
  hints_ = std::make_unique<Hints>(handle_);
  Build(description);
  UpdateScrollBars();
}

Form::~Form() {
  // The handle is already null if the user closed the window. Otherwise it is destroyed here,
  // while the members that the closing messages use still exist.
  if (handle_ != nullptr) {
    DestroyWindow(handle_);
  }
}

// Adds exactly one object to controls_ per description, in the same order, so the indexes from
// TabOrder and FirstField fit both lists.
void Form::Build(const toolkit::FormDescription& description) {
  for (const toolkit::ControlDescription& control : description.controls) {
    GraphicControl* part = nullptr;
    switch (control.kind) {
      case toolkit::ControlKind::Edit: {
        controls_.push_back(std::make_unique<win32::Edit>(*this, control));
        // The graphic controls come after the child windows, the fields, as the system's
        // object of the window counts them.
        ++firstPartId_;
        break;
      }
      case toolkit::ControlKind::Label:
      case toolkit::ControlKind::Link: {
        auto label = std::make_unique<win32::Label>(*this, control);
        part = label.get();
        controls_.push_back(std::move(label));
        break;
      }
      case toolkit::ControlKind::SpeedButton: {
        auto button = std::make_unique<win32::SpeedButton>(*this, control);
        speedButtons_.push_back(button.get());
        part = button.get();
        controls_.push_back(std::move(button));
        break;
      }
    }
    if (part != nullptr) {
      parts_.push_back(part);
      HintChanged(*part, Widen(control.hint));
    }
    // For a duplicate name, emplace keeps the first control.
    named_.emplace(control.name, controls_.back().get());
  }
  const toolkit::Extent extent = toolkit::BlockExtent(description);
  extent_ = {font_.Scaled(extent.width), font_.Scaled(extent.height)};
  for (std::size_t field : toolkit::TabOrder(description)) {
    // The cast is unchecked: it relies on TabOrder giving indexes of edit boxes only.
    tabOrder_.push_back(static_cast<win32::Edit*>(controls_[field].get()));
  }
  if (const auto first = toolkit::FirstField(description)) {
    // The first key typed replaces the first field's text.
    focused_ = static_cast<win32::Edit*>(controls_[*first].get())->Handle();
    SendMessageW(focused_, EM_SETSEL, 0, -1);
  }
}

toolkit::TControl& Form::Named(std::string_view name) const {
  const auto found = named_.find(name);
  if (found == named_.end()) {
    throw std::out_of_range("the form has no control named " + std::string(name));
  }
  return *found->second;
}

// A name that exists but belongs to another kind of control throws std::out_of_range too, just as
// an unknown name does.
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
  const int left = font_.Scaled(description.left);
  const int top = font_.Scaled(description.top);
  // Sizes are scaled by themselves, so equal widths stay equal wherever they stand. At one and a
  // half times the design's text height, left 3 and width 3 both become 5 and the right edge is
  // 10, where scaling 6 would give 9.
  return {left, top, left + font_.Scaled(description.width),
          top + font_.Scaled(description.height)};
}

void Form::TabFrom(const win32::Edit& field, bool backwards) {
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), &field);
  if (at == tabOrder_.end()) {
    return;
  }
  const auto from = static_cast<std::size_t>(at - tabOrder_.begin());
  tabOrder_[toolkit::TabTarget(from, tabOrder_.size(), backwards)]->Enter();
}

void Form::ClickGroup(std::size_t button) {
  for (std::size_t changed : groups_.Click(button)) {
    speedButtons_[changed]->DownChanged();
  }
}

std::size_t Form::IndexOf(const GraphicControl& part) const {
  // A part not in the list yields parts_.size().
  return static_cast<std::size_t>(std::find(parts_.begin(), parts_.end(), &part) - parts_.begin());
}

// Differs from the hint number, which counts parts alone from 1: after two edit boxes, the first
// part has the child identifier 3 and the hint number 1.
LONG Form::ChildId(const GraphicControl& part) const {
  return firstPartId_ + static_cast<LONG>(IndexOf(part));
}

void Form::Moved(const GraphicControl& part) { hints_->Move(IndexOf(part) + 1, part.Place()); }

void Form::HintChanged(const GraphicControl& part, const std::wstring& hint) {
  hints_->Set(IndexOf(part) + 1, part.Place(), hint);
}

GraphicControl* Form::PartAt(POINT at) const {
  // Searches backwards because Paint draws forwards: where parts overlap, the one drawn last is
  // found first.
  const auto found = std::find_if(parts_.rbegin(), parts_.rend(),
                                  [at](const GraphicControl* part) { return part->Contains(at); });
  return found != parts_.rend() ? *found : nullptr;
}

void Form::Paint(HDC dc, const RECT& area) const {
  for (const GraphicControl* part : parts_) {
    const RECT place = part->Place();
    RECT overlap;
    if (IntersectRect(&overlap, &place, &area)) {
      part->Paint(dc);
    }
  }
}

void Form::Press(POINT at, bool again) {
  GraphicControl* part = PartAt(at);
  if (part != nullptr && (again ? part->PressAgain(at) : part->Press(at))) {
    // Capturing the mouse brings the moves and the release to this part even outside the window. A
    // part that declines the press captures nothing.
    captured_ = part;
    SetCapture(handle_);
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
  // The range includes its end, hence the -1. An extent of 300 in a client width of 200 gives
  // positions 0 to 299 - 200 + 1 = 100; at a width of 300 the bar disappears.
  info.nMax = extent_.cx - 1;
  info.nPage = client.right;
  info.nPos = scrolled_.x;
  SetScrollInfo(handle_, SB_HORZ, &info, TRUE);
  info.nMax = extent_.cy - 1;
  info.nPage = client.bottom;
  info.nPos = scrolled_.y;
  SetScrollInfo(handle_, SB_VERT, &info, TRUE);
  // Enlarging the window can lower the position: scrolled by 100 in that example, a width of 250
  // allows only 50, and the controls must move back by the difference.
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
    // The horizontal requests have the same values as the vertical ones, so one switch serves both
    // bars.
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
      // Taken from the scroll info because the message itself carries only 16 bits of the
      // position.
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
  // The position may lie outside the range here; the system limits it, and FollowScrollBars reads
  // back the result.
  SetScrollInfo(handle_, bar, &info, TRUE);
  FollowScrollBars();
}

void Form::FollowScrollBars() {
  const POINT position{GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT)};
  if (position.x != scrolled_.x || position.y != scrolled_.y) {
    // Old minus new: scrolling from 0 to 40 shifts the content by -40, to the left or up. The edit
    // boxes move along as child windows, and the uncovered area is invalidated for painting.
    ScrollWindowEx(handle_, scrolled_.x - position.x, scrolled_.y - position.y, nullptr, nullptr,
                   nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    // Set before the loop, so that whatever reads Scrolled() while the hints are moved gets the
    // new position.
    scrolled_ = position;
    for (const GraphicControl* part : parts_) {
      Moved(*part);
    }
  }
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages arrive before WM_NCCREATE has stored the object.
  if (form == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  // The window's last message: clearing both links keeps the destructor from destroying the window
  // a second time.
  if (message == WM_NCDESTROY) {
    form->Disconnect();
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    form->handle_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return form->Receive(message, wParam, lParam);
}

LRESULT Form::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsDefaultActionMessage(message)) {
    // The number counts parts from 1; zero or one past the end does nothing.
    if (wParam != 0 && wParam <= parts_.size()) {
      parts_[wParam - 1]->DoDefaultAction();
    }
    return 0;
  }
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(handle_, &paint);
      Paint(dc, paint.rcPaint);
      EndPaint(handle_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {
      RECT client;
      GetClientRect(handle_, &client);
      // No BeginPaint has erased the background in the caller's device context, so it is filled
      // here.
      FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
      Paint(reinterpret_cast<HDC>(wParam), client);
      return 0;
    }
    case WM_SETCURSOR:
      // The edit boxes pass this message up to their parent first, so the window under the pointer
      // has to be checked.
      if (reinterpret_cast<HWND>(wParam) == handle_ && LOWORD(lParam) == HTCLIENT) {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(handle_, &at);
        const GraphicControl* part = PartAt(at);
        if (part != nullptr && part->ShowsHand()) {
          SetCursor(LoadCursorW(nullptr, IDC_HAND));
          return TRUE;
        }
      }
      return DefWindowProcW(handle_, message, wParam, lParam);
    case WM_MOUSEMOVE:
      hints_->Pointed(message, wParam, lParam);
      if (captured_ != nullptr) {
        captured_->Move(PointOf(lParam));
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Press(PointOf(lParam), message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_LBUTTONUP:
      // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; otherwise the part
      // would be told that it lost the mouse before its release.
      if (GraphicControl* part = std::exchange(captured_, nullptr)) {
        ReleaseCapture();
        part->Release(PointOf(lParam));
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Reached with a part still set when something else takes the capture, so the press ends
      // without a release.
      if (GraphicControl* part = std::exchange(captured_, nullptr)) {
        part->MouseLost();
      }
      return 0;
    case WM_GETOBJECT:
      return AnswerGetObject(handle_, wParam, lParam);
    case WM_COMMAND:
      // Finds nothing for a window not yet attached, whose notifications are dropped.
      if (Control* control = Control::FromHandle(reinterpret_cast<HWND>(lParam))) {
        control->Command(HIWORD(wParam));
      }
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        hints_->Hide();
        HWND focus = GetFocus();
        // Only a field of this form is remembered, so focused_ keeps its last value otherwise.
        if (focus != nullptr && IsChild(handle_, focus)) {
          focused_ = focus;
        }
      } else if (focused_ != nullptr && !IsIconic(handle_)) {
        SetFocus(focused_);
      }
      return 0;
    case WM_SETFOCUS:
      // The form itself takes no typing and passes the focus on to the field.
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
        // The callback must leave the form alive: its child windows and WM_NCDESTROY still need it
        // afterwards.
        onDestroyed_();
      }
      return 0;
    default:
      return DefWindowProcW(handle_, message, wParam, lParam);
  }
}

}  // namespace win32
