#pragma once

#include <functional>
#include <string>

#include "toolkit/web/Dom.h"

namespace web {

// The error box: a modal <dialog>, an alert named by its caption whose text is the message, with
// a stop sign and an OK button that keeps the focus while it shows; the page behind is inert.
// Closing it gives the focus back to the field that had it. The page's markup holds it, in the
// main form.
class ErrorBox {
 public:
  explicit ErrorBox(std::function<void()> closed);

  void SetCaption(std::string_view caption);
  void SetLanguage(std::string_view language) { web::SetLanguage(text_, language); }
  bool Showing() const { return dialog_["open"].as<bool>(); }
  void Show(const std::string& text);

 private:
  val dialog_;
  val caption_;
  val text_;
  val ok_;
  val returnFocus_ = val::null();
  std::function<void()> closed_;
  Listeners listeners_;
};

}  // namespace web
