#pragma once

#include <string>

#include "toolkit/Controls.h"
#include "toolkit/win32/Control.h"

namespace win32 {

class Form;

// The native single-line edit control, with the modified flag and change notification that the
// handlers rely on made to hold whatever the control itself does: Wine's, for one, reports the
// flag raised right after creation, notifies a write of the same text and notifies one undo
// twice. The flag is cleared once the box has its first text, a notification that leaves the
// text as it was is none, and a program write is notified once, by the box itself.
class Edit : public Control, public toolkit::TEdit {
 public:
  Edit(Form& form, const toolkit::ControlDescription& description);

  std::string Text() const override;
  void SetText(std::string_view text) override;
  bool Modified() const override;

  int TabOrder() const { return tabOrder_; }
  // Entering the box with the keyboard: it takes the focus with its whole text selected.
  void Enter();

  void Command(WORD code) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  Form& form_;
  int tabOrder_;
  toolkit::Handler change_;
  // The text as last notified.
  std::wstring shown_;
  bool writing_ = false;
  // The flag as the contract has it, which the control's own follows.
  bool userChanged_ = false;
};

}  // namespace win32
