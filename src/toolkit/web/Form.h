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

// The form as the page's main content: its controls placed in the design's arrangement, scaled
// with the text, or in its narrow one on a page narrower than the design.
class Form final : public toolkit::TForm {
 public:
  explicit Form(const toolkit::FormDescription& description);

  toolkit::TEdit& Edit(std::string_view name) override;
  toolkit::TLabel& Label(std::string_view name) override;
  toolkit::TSpeedButton& SpeedButton(std::string_view name) override;

  // Shows the form, the focus in its first field with the whole text selected.
  void Show();
  // Takes a box of the application's (the error box) into the form, where it is sized from the
  // form's unit as the form's controls are; the box's own keys stay its own.
  void Hold(const val& box);

 private:
  void Add(const toolkit::ControlDescription& control);
  // Tab and Shift+Tab go round the fields, selecting the text of the one they enter.
  void Tab(val event);

  val root_;
  val client_;
  Hints hints_;
  std::map<std::string, std::unique_ptr<web::Edit>, std::less<>> edits_;
  std::map<std::string, std::unique_ptr<web::Label>, std::less<>> labels_;
  std::map<std::string, std::unique_ptr<web::SpeedButton>, std::less<>> buttons_;
  std::map<int, SpeedButton::Group> groups_;
  std::map<std::string, val, std::less<>> elements_;
  // The fields in tab order, and the one that has the focus when the form first shows.
  std::vector<val> fields_;
  val firstField_ = val::null();
  val narrowScreen_ = val::null();
  Listeners listeners_;
};

}  // namespace web
