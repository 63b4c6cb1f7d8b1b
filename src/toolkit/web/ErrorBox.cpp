#include "toolkit/web/ErrorBox.h"

#include "toolkit/web/Markup.h"

namespace web {

ErrorBox::ErrorBox(std::function<void()> closed)
    : dialog_(ById(ErrorBoxId)),
      caption_(ById(ErrorCaptionId)),
      text_(ById(ErrorMessageId)),
      ok_(dialog_.call<val>("querySelector", val(".ok"))),
      closed_(std::move(closed)) {
  listeners_.On(dialog_, "close", [this](const val&) {
    if (!returnFocus_.isNull()) {
      returnFocus_.call<void>("focus");
      returnFocus_ = val::null();
    }
    closed_();
  });
  // Nothing takes the focus from the button while the box shows: the Tab key stays on it.
  listeners_.On(dialog_, "keydown", [](const val& event) {
    if (event["key"].as<std::string>() == "Tab") {
      event.call<void>("preventDefault");
    }
  });
}

void ErrorBox::SetCaption(std::string_view caption) { SetText(caption_, caption); }

void ErrorBox::Show(const std::string& text) {
  returnFocus_ = Document()["activeElement"];
  SetText(text_, text);
  dialog_.call<void>("showModal");
  ok_.call<void>("focus");
}

}  // namespace web
