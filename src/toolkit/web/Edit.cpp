#include "toolkit/web/Edit.h"

#include <string>

#include "toolkit/SingleLine.h"
#include "toolkit/web/Markup.h"

namespace web {

namespace {
// Made on first use and kept, so repeated writes do not convert the property name again.
const val& ValueKey() {
  static const val key("value");
  return key;
}
}  // namespace

Edit::Edit(const toolkit::ControlDescription& description)
    : input_(ById(description.name)),
      description_(ById(DescriptionId(description.name))),
      tracker_(description.text) {
  // What was typed before the module ran stays in the box, to be taken in by CatchUp; a box
  // emptied meanwhile gets its text back, to be computed from it.
  if (input_.call<bool>("hasAttribute", val(UncomputedAttribute))) {
    input_.set(ValueKey(), web::Text(description.text));
    input_.call<void>("removeAttribute", val(UncomputedAttribute));
  }
  ReadValue(input_, text_);
  focused_ = input_.strictlyEquals(Document()["activeElement"]);
  tracker_.Bind(description.handler);
  listeners_.On(input_, "input", [this](const val&) {
    ReadValue(input_, text_);
    tracker_.Reported(text_);
  });
  listeners_.On(input_, "focus", [this](const val&) { focused_ = true; });
  listeners_.On(input_, "blur", [this](const val&) { focused_ = false; });
  listeners_.On(input_, "paste", [this](val event) { InsertFirstLine(event, "clipboardData"); });
  listeners_.On(input_, "drop", [this](val event) { InsertFirstLine(event, "dataTransfer"); });
}

// The tracker compares it with the text the box was built with: an untouched box is no change.
void Edit::CatchUp() { tracker_.Reported(text_); }

void Edit::SetText(std::string_view text) {
  tracker_.Write(text, [this, text] {
    text_ = text;
    input_.set(ValueKey(), web::Text(text));
    // Only the focused box shows a caret; moving it elsewhere would cost a layout.
    if (focused_) {
      input_.call<void>("setSelectionRange", val(0), val(0));
      input_.set("scrollLeft", val(0));
    }
  });
}

void Edit::Describe(std::string_view name, std::string_view description) {
  SetAttribute(input_, "aria-label", name);
  web::SetText(description_, description);
}

void Edit::InsertFirstLine(val event, const char* data) {
  const std::string text = event[data].call<std::string>("getData", val("text/plain"));
  const std::string_view line = toolkit::FirstLine(text);
  // Equal sizes mean nothing was cut off, so the browser's own insertion goes ahead.
  if (line.size() == text.size()) {
    return;
  }
  // Without this the browser would also insert the whole text.
  event.call<void>("preventDefault");
  // The command edits the focused element, and a drop can land on a box without the focus.
  input_.call<void>("focus");
  Document().call<bool>("execCommand", val("insertText"), val(false), web::Text(line));
}

}  // namespace web
