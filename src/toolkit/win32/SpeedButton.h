#pragma once

#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Xpm.h"
#include "toolkit/win32/GraphicControl.h"

namespace win32 {

class Form;

// A picture button of an exclusive group, drawn by the form. A left press and release inside puts
// the button down, raises the others of its group and runs its click handler (again, for the one
// already down); a release outside does nothing; while the button is held, moving out shows it
// raised. Double clicks are two clicks. It never takes the keyboard focus.
class SpeedButton : public GraphicControlOf<toolkit::TSpeedButton> {
 public:
  SpeedButton(Form& form, const toolkit::ControlDescription& description);
  ~SpeedButton() override;

  bool Down() const override;
  std::string Hint() const override { return hint_; }

  // Shows the button's new down state, on the screen and to assistive tools.
  void DownChanged();

  // Draws the button's face as every toolkit does, in the system's colours.
  void Paint(HDC dc) const override;
  bool Press(POINT at) override;
  void Move(POINT at) override;
  void Release(POINT at) override;
  void MouseLost() override;

  // A push button, pressed while down, whose default action is a left click.
  LONG AccessibleRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }
  LONG AccessibleState() const override { return Down() ? STATE_SYSTEM_PRESSED : 0; }
  std::wstring DefaultAction() const override { return L"Press"; }
  void DoDefaultAction() override { Click(); }

 private:
  void SetHeldInside(bool inside);
  // A left click: the button goes down, the others of its group up, and the handler runs.
  void Click();

  std::string hint_;
  // The button's number in the form's button groups.
  std::size_t number_;
  toolkit::Handler click_;
  const toolkit::Picture& picture_;
  HBITMAP bitmap_;
  HBRUSH checker_;
  // The picture's size on the face: enlarged by a whole factor.
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  bool heldInside_ = false;
};

}  // namespace win32
