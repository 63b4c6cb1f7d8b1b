#pragma once

#include "toolkit/ChangeTracker.h"
#include "toolkit/Controls.h"
#include "toolkit/web/Dom.h"

namespace web {

// An edit box: an <input> whose input events, which come for every user change and never for a
// program write, feed the shared modified-flag rules.
class Edit final : public toolkit::TEdit {
 public:
  // Takes over the page's box of the control's name.
  explicit Edit(const toolkit::ControlDescription& description);

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override;
  bool Modified() const override { return tracker_.Modified(); }
  void Describe(std::string_view name, std::string_view description) override;

  const val& Element() const { return input_; }
  // A text typed before the module ran is taken in as one change of the box, its caret and
  // selection left as they are.
  void CatchUp();

 private:
  // A pasted or dropped text goes in by its first line only, as the browser's own edit, which
  // keeps its undo.
  void InsertFirstLine(val event, const char* data);

  val input_;
  val description_;
  // The text shown, kept here as the box reports it: reading it back from the page would cost
  // each handler a conversion.
  std::string text_;
  // Only the focused box has its caret moved by a write; kept here as the page reports it.
  bool focused_ = false;
  toolkit::ChangeTracker tracker_;
  Listeners listeners_;
};

}  // namespace web
