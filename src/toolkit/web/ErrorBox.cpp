#include "toolkit/web/ErrorBox.h"

namespace web {

ErrorBox::ErrorBox(std::function<void()> closed)
    : dialog_(web::Element("dialog", "error")),
      caption_(web::Element("div", "caption")),
      text_(web::Element("p", "message")),
      ok_(web::Element("button", "ok")),
      closed_(std::move(closed)) {
  dialog_.call<void>("setAttribute", val("role"), val("alertdialog"));
  dialog_.call<void>("setAttribute", val("aria-modal"), val("true"));
  caption_.set("id", val("error-caption"));
  text_.set("id", val("error-message"));
  dialog_.call<void>("setAttribute", val("aria-labelledby"), caption_["id"]);
  dialog_.call<void>("setAttribute", val("aria-describedby"), text_["id"]);
  val body = web::Element("div", "body");
  val stop = web::Element("span", "stop");
  stop.call<void>("setAttribute", val("aria-hidden"), val("true"));
  body.call<void>("append", stop, text_);
  // A form of method dialog closes the box with its button; Enter on the button does too, and
  // Escape closes any modal dialog.
  val buttons = web::Element("form", "buttons");
  buttons.set("method", val("dialog"));
  ok_.set("type", val("submit"));
  ok_.set("textContent", val("OK"));
  buttons.call<void>("append", ok_);
  dialog_.call<void>("append", caption_, body, buttons);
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

void ErrorBox::SetCaption(std::string_view caption) { caption_.set("textContent", Text(caption)); }

void ErrorBox::Show(const std::string& text) {
  returnFocus_ = Document()["activeElement"];
  text_.set("textContent", Text(text));
  dialog_.call<void>("showModal");
  ok_.call<void>("focus");
}

}  // namespace web
