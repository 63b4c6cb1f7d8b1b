#include "toolkit/win32/SpeedButton.h"

#include <array>

#include "toolkit/win32/Form.h"
#include "toolkit/win32/Pictures.h"
#include "toolkit/win32/Text.h"

namespace win32 {

namespace {

constexpr wchar_t ClassName[] = L"SightmereSpeedButton";
constexpr int BevelWidth = 2;

void RegisterButtonClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // No CS_DBLCLKS: the second press of a double click comes as a press, so it is a click.
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

// The 8 x 8 tile of alternating highlight and face pixels that fills a latched button's face.
HBRUSH CreateCheckerBrush() {
  std::array<std::uint32_t, 64> tile{};
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const COLORREF colour = (x + y) % 2 == 0 ? highlight : face;
      tile[y * 8 + x] = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    }
  }
  XpmPicture pattern{8, 8, {tile.begin(), tile.end()}};
  HBITMAP bitmap = CreatePictureBitmap(pattern);
  HBRUSH brush = CreatePatternBrush(bitmap);
  DeleteObject(bitmap);
  return brush;
}

}  // namespace

SpeedButton::SpeedButton(Form& form, const toolkit::ControlDescription& description)
    : form_(form),
      hint_(description.hint),
      groupIndex_(description.groupIndex),
      down_(description.down),
      picture_(StoredPicture(description.picture)),
      bitmap_(CreatePictureBitmap(picture_)),
      checker_(CreateCheckerBrush()),
      pictureWidth_(form.Font().Scaled(picture_.width)),
      pictureHeight_(form.Font().Scaled(picture_.height)) {
  RegisterButtonClass();
  const RECT bounds = form.Bounds(description);
  HWND handle = CreateWindowExW(0, ClassName, nullptr, WS_CHILD | WS_VISIBLE, bounds.left,
                                bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                form.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  Attach(handle);
  form.HintWindow().Set(handle, Widen(hint_));
  // Bound after the start-up down state, which runs no handler.
  click_ = description.handler;
}

SpeedButton::~SpeedButton() {
  DeleteObject(bitmap_);
  DeleteObject(checker_);
}

void SpeedButton::Raise() {
  if (down_) {
    down_ = false;
    InvalidateRect(Handle(), nullptr, FALSE);
  }
}

void SpeedButton::Paint(HDC dc) const {
  RECT face;
  GetClientRect(Handle(), &face);
  const bool pressedLook = held_ && heldInside_;
  const bool sunken = down_ || pressedLook;
  RECT inside = face;
  InflateRect(&inside, -BevelWidth, -BevelWidth);
  FillRect(dc, &inside, down_ && !pressedLook ? checker_ : GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &face, sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

  const int shift = sunken ? 1 : 0;
  const int left = (face.right - pictureWidth_) / 2 + shift;
  const int top = (face.bottom - pictureHeight_) / 2 + shift;
  HDC pictureDc = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(pictureDc, bitmap_);
  TransparentBlt(dc, left, top, pictureWidth_, pictureHeight_, pictureDc, 0, 0, picture_.width,
                 picture_.height, ToColorRef(picture_.At(0, picture_.height - 1)));
  SelectObject(pictureDc, previous);
  DeleteDC(pictureDc);
}

void SpeedButton::SetHeldInside(bool inside) {
  if (inside != heldInside_) {
    heldInside_ = inside;
    InvalidateRect(Handle(), nullptr, FALSE);
  }
}

void SpeedButton::Release(LPARAM lParam) {
  held_ = false;
  ReleaseCapture();
  const bool clicked = heldInside_ && PointerInside(lParam);
  heldInside_ = false;
  InvalidateRect(Handle(), nullptr, FALSE);
  if (!clicked) {
    return;
  }
  if (groupIndex_ != 0 && !down_) {
    down_ = true;
    form_.RaiseGroup(*this);
  }
  if (click_) {
    click_();
  }
}

LRESULT SpeedButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Handle(), &paint);
      Paint(dc);
      EndPaint(Handle(), &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_LBUTTONDOWN:
      held_ = true;
      SetCapture(Handle());
      SetHeldInside(true);
      return 0;
    case WM_MOUSEMOVE:
      if (held_) {
        SetHeldInside(PointerInside(lParam));
      }
      return 0;
    case WM_LBUTTONUP:
      if (held_) {
        Release(lParam);
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (held_) {
        held_ = false;
        SetHeldInside(false);
      }
      return 0;
    default:
      break;
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace win32
