#pragma once

#include <string>

#include "toolkit/ChangeTracker.h"
#include "toolkit/Controls.h"
#include "toolkit/win32/Control.h"

namespace win32 {

class Form;

// The native single-line edit control, its modified flag and change notification kept by the
// shared tracker whatever the control itself does: Wine's, for one, reports the flag raised right
// after creation, notifies a write of the same text and notifies one undo twice. The control's
// own notifications during a program write are ignored, the write being notified once by the
// tracker, and the control's own flag is made the tracker's after every change.
class Edit : public ControlOf<toolkit::TEdit> {
 public:
  Edit(Form& form, const toolkit::ControlDescription& description);

  std::string Text() const override;
  void SetText(std::string_view text) override;
  bool Modified() const override;

  // Entering the box with the keyboard: it takes the focus with its whole text selected.
  void Enter();

  void Command(WORD code) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // A paste takes the clipboard's first line (toolkit/SingleLine.h), whatever the system's
  // single-line control would keep of it.
  void PasteFirstLine();
  // The control's own flag, which other programs may read, made the tracker's.
  void FollowModifiedFlag();

  Form& form_;
  toolkit::ChangeTracker tracker_;
};

}  // namespace win32
