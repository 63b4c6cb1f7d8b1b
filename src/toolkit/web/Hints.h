#pragma once

#include <functional>
#include <string>

#include "toolkit/web/Dom.h"

namespace web {

// The form's hints: one box, shown after the mouse has rested over a control with a hint and
// hidden after a while, on any key or press, or when the mouse leaves the control. Touch
// screens, which have no resting pointer, show none.
class Hints {
 public:
  // Takes over the page's hint box.
  Hints();

  // The control's hint text is asked for each time its hint shows; its language is the
  // control's own where it has one, else the page's.
  void Watch(const val& element, std::function<std::string()> hint, std::string language);

 private:
  void Show();
  void Hide();

  val box_;
  val over_ = val::null();
  std::function<std::string()> hint_;
  std::string language_;
  double x_ = 0;
  double y_ = 0;
  // Once shown or dismissed, a control's hint waits for the mouse to come back.
  bool done_ = false;
  bool shown_ = false;
  Timer showTimer_;
  Timer hideTimer_;
  Listeners listeners_;
};

}  // namespace web
