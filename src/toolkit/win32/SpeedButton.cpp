/*
 * Draws a picture button and turns the left button's press, moves and release into clicks on its
 * group. Whether the button is down is kept in the form's button groups and read from there
 * through number_; the button itself holds just heldInside_, which the mouse methods set and Paint
 * combines with the down state into one look. A mouse release inside and the assistive tools'
 * default action both end in Click.
 */
#include "toolkit/win32/SpeedButton.h"

#include "toolkit/FlagFace.h"
#include "toolkit/Pictures.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Pictures.h"

namespace win32 {

namespace {

// The checker of the system's face and highlight colours that fills a latched button's face.
HBRUSH CreateCheckerBrush() {
  HBITMAP bitmap = CreatePictureBitmap(toolkit::CheckerTile(
      ToArgb(GetSysColor(COLOR_BTNFACE)), ToArgb(GetSysColor(COLOR_BTNHIGHLIGHT))));
  HBRUSH brush = CreatePatternBrush(bitmap);
  // The pattern brush keeps its own copy of the tile, so the bitmap can go at once.
  DeleteObject(bitmap);
  return brush;
}

}  // namespace

// Members are initialised in the header's order, so picture_ has to stay declared before bitmap_,
// which is made from it.
SpeedButton::SpeedButton(Form& form, const toolkit::ControlDescription& description)
    : GraphicControlOf(
          form, description,
          {form.Font().Scaled(description.width), form.Font().Scaled(description.height)}),
      hint_(description.hint),
      number_(form.Groups().Add(description.groupIndex, description.down)),
      picture_(toolkit::StoredPicture(description.picture)),
      bitmap_(CreatePictureBitmap(picture_)),
      checker_(CreateCheckerBrush()) {
  const RECT face = Place();
  const int factor = toolkit::PictureFactor(face.right - face.left, face.bottom - face.top,
                                            picture_.width, picture_.height);
  pictureWidth_ = factor * picture_.width;
  pictureHeight_ = factor * picture_.height;
  // Bound after the start-up down state, which runs no handler.
  click_ = description.handler;
}

SpeedButton::~SpeedButton() {
  DeleteObject(bitmap_);
  DeleteObject(checker_);
}

bool SpeedButton::Down() const { return form_.Groups().Down(number_); }

void SpeedButton::DownChanged() {
  Repaint();
  StateChanged();
}

void SpeedButton::Paint(HDC dc) const {
  RECT face = Place();
  const toolkit::FaceLook look = toolkit::LookOf(Down(), heldInside_);
  RECT inside = face;
  InflateRect(&inside, -toolkit::BevelWidth, -toolkit::BevelWidth);
  // The checker starts at the face's corner, wherever the face is.
  POINT corner{face.left, face.top};
  // Brush origins are in device units and the face in logical ones; without the conversion the
  // checker would shift wherever the DC's origin is moved.
  LPtoDP(dc, &corner, 1);
  POINT brushOrigin{};
  SetBrushOrgEx(dc, corner.x, corner.y, &brushOrigin);
  FillRect(dc, &inside, look.checkered ? checker_ : GetSysColorBrush(COLOR_BTNFACE));
  SetBrushOrgEx(dc, brushOrigin.x, brushOrigin.y, nullptr);
  DrawEdge(dc, &face, look.sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

  const toolkit::Offset origin = toolkit::PictureOrigin(
      face.right - face.left, face.bottom - face.top, pictureWidth_, pictureHeight_, look);
  HDC pictureDc = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(pictureDc, bitmap_);
  // gdi32's own, which msimg32's TransparentBlt forwards to: one DLL fewer to load at the start.
  GdiTransparentBlt(dc, face.left + origin.x, face.top + origin.y, pictureWidth_, pictureHeight_,
                    pictureDc, 0, 0, picture_.width, picture_.height,
                    ToColorRef(toolkit::TransparentColour(picture_)));
  // A bitmap can't be deleted while a DC holds it, so it is selected out for the destructor's
  // DeleteObject.
  SelectObject(pictureDc, previous);
  DeleteDC(pictureDc);
}

void SpeedButton::SetHeldInside(bool inside) {
  if (inside != heldInside_) {
    heldInside_ = inside;
    Repaint();
  }
}

bool SpeedButton::Press(POINT /*at*/) {
  SetHeldInside(true);
  return true;
}

void SpeedButton::Move(POINT at) { SetHeldInside(Contains(at)); }

void SpeedButton::Release(POINT at) {
  // Read before SetHeldInside clears the flag; after MouseLost it is already false, so a late
  // release clicks nothing.
  const bool clicked = heldInside_ && Contains(at);
  SetHeldInside(false);
  if (clicked) {
    Click();
  }
}

void SpeedButton::MouseLost() { SetHeldInside(false); }

void SpeedButton::Click() {
  // The group changes first, so the handler runs with the new down state in place.
  form_.ClickGroup(number_);
  if (click_) {
    click_();
  }
}

}  // namespace win32
