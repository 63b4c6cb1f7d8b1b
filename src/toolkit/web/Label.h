#pragma once

#include "toolkit/Controls.h"
#include "toolkit/web/Dom.h"

namespace web {

// A label: real text, sized to its caption by the page; a link label is a real link, which the
// program opens itself when it is clicked.
class Label final : public toolkit::TLabel {
 public:
  // Takes over the page's label of the control's name.
  explicit Label(const toolkit::ControlDescription& description);

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view caption) override;
  std::string Hint() const override { return hint_; }
  void SetHint(std::string_view hint) override { hint_ = hint; }
  void Describe(std::string_view name, std::string_view description) override;

  const val& Element() const { return element_; }

 private:
  val element_;
  val description_;
  std::string caption_;
  std::string hint_;
  Listeners listeners_;
};

}  // namespace web
