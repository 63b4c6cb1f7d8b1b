#pragma once

#include <string>

#include "toolkit/Controls.h"
#include "toolkit/win32/GraphicControl.h"

namespace win32 {

class Form;

// A caption on one line at its own size, drawn by the form in its font, opaque in the form's
// colour. A link label is navy and underlined under a hand cursor. Labels with a handler report
// a left click: a press and a release on the label; the second press of a double click is none.
class Label : public GraphicControlOf<toolkit::TLabel> {
 public:
  Label(Form& form, const toolkit::ControlDescription& description);

  std::string Caption() const override;
  void SetCaption(std::string_view caption) override;
  std::string Hint() const override { return hint_; }
  void SetHint(std::string_view hint) override;

  void Paint(HDC dc) const override;
  bool Press(POINT at) override;
  bool PressAgain(POINT /*at*/) override { return false; }
  void Release(POINT at) override;
  bool ShowsHand() const override { return link_; }

  // Static text, or a link whose default action is its click.
  LONG AccessibleRole() const override;
  LONG AccessibleState() const override;
  std::wstring DefaultAction() const override;
  void DoDefaultAction() override;

 private:
  bool link_;
  std::wstring caption_;
  std::string hint_;
  toolkit::Handler click_;
};

}  // namespace win32
