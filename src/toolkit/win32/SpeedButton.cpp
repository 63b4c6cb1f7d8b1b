#include "toolkit/win32/SpeedButton.h"

#include "toolkit/FlagFace.h"
#include "toolkit/Pictures.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Pictures.h"
#include "toolkit/win32/Text.h"

namespace win32 {

namespace {

constexpr wchar_t ClassName[] = L"SightmereSpeedButton";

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

// The checker of the system's face and highlight colours that fills a latched button's face.
HBRUSH CreateCheckerBrush() {
  HBITMAP bitmap = CreatePictureBitmap(toolkit::CheckerTile(
      ToArgb(GetSysColor(COLOR_BTNFACE)), ToArgb(GetSysColor(COLOR_BTNHIGHLIGHT))));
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
      picture_(toolkit::StoredPicture(description.picture)),
      bitmap_(CreatePictureBitmap(picture_)),
      checker_(CreateCheckerBrush()) {
  RegisterButtonClass();
  const RECT bounds = form.Bounds(description);
  const int factor = toolkit::PictureFactor(bounds.right - bounds.left, bounds.bottom - bounds.top,
                                            picture_.width, picture_.height);
  pictureWidth_ = factor * picture_.width;
  pictureHeight_ = factor * picture_.height;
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
    StateChanged(Handle());
  }
}

void SpeedButton::Paint(HDC dc) const {
  RECT face;
  GetClientRect(Handle(), &face);
  const toolkit::FaceLook look = toolkit::LookOf(down_, held_ && heldInside_);
  RECT inside = face;
  InflateRect(&inside, -toolkit::BevelWidth, -toolkit::BevelWidth);
  FillRect(dc, &inside, look.checkered ? checker_ : GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &face, look.sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

  const toolkit::Offset origin =
      toolkit::PictureOrigin(face.right, face.bottom, pictureWidth_, pictureHeight_, look);
  HDC pictureDc = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(pictureDc, bitmap_);
  TransparentBlt(dc, origin.x, origin.y, pictureWidth_, pictureHeight_, pictureDc, 0, 0,
                 picture_.width, picture_.height, ToColorRef(toolkit::TransparentColour(picture_)));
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
  if (clicked) {
    Click();
  }
}

void SpeedButton::Click() {
  if (groupIndex_ != 0 && !down_) {
    down_ = true;
    InvalidateRect(Handle(), nullptr, FALSE);
    StateChanged(Handle());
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
      form_.HintWindow().Pointed(Handle(), message, wParam, lParam);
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
