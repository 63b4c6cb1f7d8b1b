/*
 * Keeps a windowless control's rectangle in unscrolled form coordinates and works out its client
 * and screen positions on demand, so scrolling needs no update here. Hit tests and invalidation go
 * through Place().
 */
#include "toolkit/win32/GraphicControl.h"

#include "toolkit/win32/Form.h"

namespace win32 {

GraphicControl::GraphicControl(Form& form, const toolkit::ControlDescription& description,
                               SIZE size)
    : form_(form) {
  const RECT designed = form.Bounds(description);
  bounds_ = {designed.left, designed.top, designed.left + size.cx, designed.top + size.cy};
}

RECT GraphicControl::Place() const {
  RECT place = bounds_;
  const POINT scrolled = form_.Scrolled();
  // If Scrolled() gives y = 30, a control stored with top 100 is placed at 70.
  OffsetRect(&place, -scrolled.x, -scrolled.y);
  return place;
}

bool GraphicControl::Contains(POINT at) const {
  const RECT place = Place();
  return PtInRect(&place, at) != FALSE;
}

RECT GraphicControl::ScreenPlace() const {
  RECT place = Place();
  // The count of 2 converts the RECT as its two corner points.
  MapWindowPoints(form_.Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void GraphicControl::Resize(SIZE size) {
  // Taken before bounds_ changes, because Place() cannot give the old rectangle afterwards and a
  // shrinking control would leave its former edge on screen.
  const RECT before = Place();
  InvalidateRect(form_.Handle(), &before, TRUE);
  bounds_.right = bounds_.left + size.cx;
  bounds_.bottom = bounds_.top + size.cy;
  const RECT after = Place();
  InvalidateRect(form_.Handle(), &after, TRUE);
  form_.Moved(*this);
}

void GraphicControl::Repaint() const {
  const RECT place = Place();
  InvalidateRect(form_.Handle(), &place, FALSE);
}

void GraphicControl::StateChanged() const {
  Accessible::StateChanged(form_.Handle(), form_.ChildId(*this));
}

void GraphicControl::SetText(std::string_view name, std::string_view description) {
  SetAccessibleText(form_.Handle(), form_.ChildId(*this), Widen(name), Widen(description));
}

}  // namespace win32
