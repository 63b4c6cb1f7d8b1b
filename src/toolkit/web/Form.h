#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/web/Dom.h"
#include "toolkit/web/Edit.h"
#include "toolkit/web/Hints.h"
#include "toolkit/web/Label.h"
#include "toolkit/web/SpeedButton.h"

namespace web {

// The form as the page's main content, taken over from the page's markup (toolkit/web/Markup.h),
// which places its controls in the design's arrangement, scaled with the text, or in its narrow
// one on a page narrower than the design.
class Form final : public toolkit::TForm {
 public:
  explicit Form(const toolkit::FormDescription& description);

  toolkit::TEdit& Edit(std::string_view name) override;
  toolkit::TLabel& Label(std::string_view name) override;
  toolkit::TSpeedButton& SpeedButton(std::string_view name) override;

  // The form runs: what was typed before is taken in, and the focus goes to the first field with
  // its whole text selected unless the user has put it in a field already.
  void Show();

 private:
  void Add(const toolkit::ControlDescription& control);
  // Tab and Shift+Tab go round the fields, selecting the text of the one they enter.
  void Tab(val event);

  val client_;
  Hints hints_;
  std::map<std::string, std::unique_ptr<web::Edit>, std::less<>> edits_;
  std::map<std::string, std::unique_ptr<web::Label>, std::less<>> labels_;
  // The buttons' down states, which outlive the buttons.
  SpeedButton::Groups groups_;
  std::map<std::string, std::unique_ptr<web::SpeedButton>, std::less<>> buttons_;
  // The fields in tab order, and the one that has the focus when the form first shows.
  std::vector<web::Edit*> fields_;
  web::Edit* firstField_ = nullptr;
  Listeners listeners_;
};

}  // namespace web
