#pragma once

#include <string>

#include "toolkit/Controls.h"
#include "toolkit/win32/Control.h"

namespace win32 {

class Form;

// A static control that sizes itself to its caption on one line (never word-wrapped, which would
// leave a growing label repainted only in part), opaque in the form's colour. A link label is
// navy and underlined under a hand cursor. Labels with a handler report a left click: a press
// and a release inside.
class Label : public ControlOf<toolkit::TLabel> {
 public:
  Label(Form& form, const toolkit::ControlDescription& description);

  std::string Caption() const override;
  void SetCaption(std::string_view caption) override;
  std::string Hint() const override { return hint_; }
  void SetHint(std::string_view hint) override;

  COLORREF TextColour() const override;

  // Static text, or a link whose default action is its click.
  LONG AccessibleRole() const override;
  LONG AccessibleState() const override;
  std::wstring DefaultAction() const override;
  void DoDefaultAction() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FitToCaption();

  Form& form_;
  bool link_;
  std::wstring caption_;
  std::string hint_;
  toolkit::Handler click_;
  bool pressed_ = false;
};

}  // namespace win32
