#include "toolkit/web/Label.h"

#include <string>

#include "toolkit/web/Markup.h"

namespace web {

Label::Label(const toolkit::ControlDescription& description)
    : element_(ById(description.name)),
      description_(ById(DescriptionId(description.name))),
      caption_(description.text),
      hint_(description.hint) {
  if (description.handler) {
    listeners_.On(element_, "click", [handler = description.handler](val event) {
      // The program opens the address; the browser's own following of the link would be a
      // second opening.
      event.call<void>("preventDefault");
      // A double click is one click, as on the desktop: the browser clicks twice.
      if (event["detail"].as<int>() <= 1) {
        handler();
      }
    });
  }
}

void Label::SetCaption(std::string_view caption) {
  caption_ = caption;
  SetText(element_, caption);
}

void Label::Describe(std::string_view /*name*/, std::string_view description) {
  // The text is the label's name; a link says where it goes.
  SetText(description_, description);
}

}  // namespace web
