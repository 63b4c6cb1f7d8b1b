#include "toolkit/web/Label.h"

#include <string>

namespace web {

Label::Label(const val& client, const toolkit::ControlDescription& description)
    : element_(description.kind == toolkit::ControlKind::Link
                   ? web::Element("a", "control label link")
                   : web::Element("span", "control label")),
      description_(web::Element("span", "description")),
      hint_(description.hint) {
  SetCaption(description.text);
  SetLanguage(element_, description.language);
  description_.set("hidden", val(true));
  description_.set("id", val(description.name + "-description"));
  if (description.kind == toolkit::ControlKind::Link) {
    // The link as the page's own: a new tab that cannot reach back into this one.
    element_.set("href", web::Text(description.url));
    element_.set("target", val("_blank"));
    element_.set("rel", val("noopener"));
    element_.call<void>("setAttribute", val("aria-describedby"), description_["id"]);
  }
  client.call<void>("append", element_, description_);
  if (description.handler) {
    listeners_.On(element_, "click", [handler = description.handler](val event) {
      // The program opens the address; the browser's own following of the link would be a
      // second opening.
      event.call<void>("preventDefault");
      handler();
    });
  }
}

void Label::SetCaption(std::string_view caption) {
  caption_ = caption;
  element_.set("textContent", web::Text(caption));
}

void Label::Describe(std::string_view /*name*/, std::string_view description) {
  // The text is the label's name; a link says where it goes.
  description_.set("textContent", web::Text(description));
}

}  // namespace web
