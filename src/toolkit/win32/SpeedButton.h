#pragma once

#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Xpm.h"
#include "toolkit/win32/Control.h"

namespace win32 {

class Form;

// An owner-drawn picture button of an exclusive group. A left press and release inside puts the
// button down, raises the others of its group and runs its click handler (again, for the one
// already down); a release outside does nothing; while the button is held, moving out shows it
// raised. Double clicks are two clicks. It never takes the keyboard focus.
class SpeedButton : public ControlOf<toolkit::TSpeedButton> {
 public:
  SpeedButton(Form& form, const toolkit::ControlDescription& description);
  ~SpeedButton() override;

  bool Down() const override { return down_; }
  std::string Hint() const override { return hint_; }

  int GroupIndex() const { return groupIndex_; }
  void Raise();

  // Draws the button's face as every toolkit does, in the system's colours.
  void Paint(HDC dc) const;

  // A push button, pressed while down, whose default action is a left click.
  LONG AccessibleRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }
  LONG AccessibleState() const override { return down_ ? STATE_SYSTEM_PRESSED : 0; }
  std::wstring DefaultAction() const override { return L"Press"; }
  void DoDefaultAction() override { Click(); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SetHeldInside(bool inside);
  void Release(LPARAM lParam);
  // A left click: the button goes down, the others of its group up, and the handler runs.
  void Click();

  Form& form_;
  std::string hint_;
  int groupIndex_;
  bool down_;
  toolkit::Handler click_;
  const toolkit::Picture& picture_;
  HBITMAP bitmap_;
  HBRUSH checker_;
  // The picture's size on the face: enlarged by a whole factor.
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  bool held_ = false;
  bool heldInside_ = false;
};

}  // namespace win32
