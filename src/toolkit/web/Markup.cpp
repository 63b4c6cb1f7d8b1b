#include "toolkit/web/Markup.h"

#include <cstdlib>
#include <stdexcept>

#include "toolkit/ClassicColours.h"
#include "toolkit/FlagFace.h"
#include "toolkit/FormLayout.h"
#include "toolkit/Pictures.h"
#include "toolkit/web/Palette.h"
#include "toolkit/web/Png.h"

namespace web {

namespace {
// The numbers and colours CSS takes from the form, as an element's style attribute.
class Style {
 public:
  Style& Add(std::string_view name, std::string_view value) {
    text_ += (text_.empty() ? "" : " ") + std::string(name) + ": " + std::string(value) + ";";
    return *this;
  }
  Style& Add(std::string_view name, int value) { return Add(name, std::to_string(value)); }
  // Design pixels, which the page turns into its own at the scale of the text.
  Style& Place(std::string_view prefix, int left, int top, int width, int height) {
    const std::string p(prefix);
    return Add(p + "left", left)
        .Add(p + "top", top)
        .Add(p + "width", width)
        .Add(p + "height", height);
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

Node Element(const char* tag, const char* className) {
  return Node{.tag = tag, .attributes = {{"class", className}}};
}

Node Hidden(const char* tag, const char* className, std::string id, std::string text = {}) {
  return Node{.tag = tag,
              .attributes = {{"class", className}, {"id", std::move(id)}, {"hidden", ""}},
              .text = std::move(text)};
}

Node& SetLanguage(Node& node, const std::string& language) {
  return language.empty() ? node : node.Set("lang", language);
}

// A control's own element and the hidden ones beside it that give its name and description, each
// written where the module's control writes it when the window describes it.
std::vector<Node> Control(const toolkit::ControlDescription& control, const Style& place,
                          const ScreenReaderText& said) {
  const std::string description = DescriptionId(control.name);
  Node described = Hidden("span", "description", description, said.description);
  switch (control.kind) {
    case toolkit::ControlKind::Edit: {
      Node input = Element("input", "control edit");
      input.Set("id", control.name).Set("type", "text").Set("value", control.text);
      // Any text can be typed: no correction, completion or capitals of the browser's, and
      // nothing kept between visits.
      for (const char* attribute : {"autocomplete", "autocorrect", "autocapitalize"}) {
        input.Set(attribute, "off");
      }
      input.Set("spellcheck", "false").Set("aria-label", said.name);
      input.Set("aria-describedby", description).Set("style", place.Text());
      return {std::move(input), std::move(described)};
    }
    case toolkit::ControlKind::Label:
    case toolkit::ControlKind::Link: {
      const bool link = control.kind == toolkit::ControlKind::Link;
      Node label = link ? Element("a", "control label link") : Element("span", "control label");
      label.Set("id", control.name);
      SetLanguage(label, control.language);
      if (link) {
        // The link as the page's own: a new tab that cannot reach back into this one.
        label.Set("href", control.url).Set("target", "_blank").Set("rel", "noopener");
        label.Set("aria-describedby", description);
      }
      label.Set("style", place.Text());
      // Its text is its name.
      label.text = control.text;
      return {std::move(label), std::move(described)};
    }
    case toolkit::ControlKind::SpeedButton: {
      const toolkit::Picture& picture = toolkit::StoredPicture(control.picture);
      const toolkit::FaceLook look = toolkit::LookOf(control.down, false);
      std::string classes = "control flag";
      classes += look.sunken ? " sunken" : "";
      classes += look.checkered ? " checkered" : "";
      Node button{.tag = "button"};
      // Never a tab stop, and a press leaves the focus where it is (the form sees to that).
      button.Set("class", classes).Set("id", control.name).Set("type", "button");
      button.Set("tabindex", "-1").Set("aria-pressed", control.down ? "true" : "false");
      button.Set("aria-labelledby", NameId(control.name)).Set("aria-describedby", description);
      Style style = place;
      const toolkit::Picture checker =
          toolkit::CheckerTile(toolkit::ButtonFace.Argb(), toolkit::ButtonHighlight.Argb());
      style.Add("--bevel", toolkit::BevelWidth)
          .Add("--checker-size", toolkit::CheckerSize)
          .Add("--picture-width", picture.width)
          .Add("--picture-height", picture.height)
          .Add("--checker", "url(" + PngAddress(checker, std::nullopt) + ")");
      button.Set("style", style.Text());
      Node image = Element("img", "picture");
      image.Set("src", PngAddress(picture, toolkit::TransparentColour(picture))).Set("alt", "");
      button.Append(std::move(image));
      Node name = Hidden("span", "description", NameId(control.name), said.name);
      SetLanguage(name, control.language);
      return {std::move(button), std::move(name), std::move(described)};
    }
  }
  throw std::logic_error("unknown control kind");
}

Node ErrorBox(const std::string& caption) {
  Node dialog = Element("dialog", "error");
  dialog.Set("id", ErrorBoxId).Set("role", "alertdialog").Set("aria-modal", "true");
  dialog.Set("aria-labelledby", ErrorCaptionId).Set("aria-describedby", ErrorMessageId);
  Node title = Element("div", "caption");
  title.Set("id", ErrorCaptionId).text = caption;
  Node stop = Element("span", "stop");
  stop.Set("aria-hidden", "true");
  Node message = Element("p", "message");
  message.Set("id", ErrorMessageId);
  Node body = Element("div", "body");
  body.Append(std::move(stop)).Append(std::move(message));
  // A form of method dialog closes the box with its button; Enter on the button does too, and
  // Escape closes any modal dialog.
  Node ok = Element("button", "ok");
  ok.Set("type", "submit").text = "OK";
  Node buttons = Element("form", "buttons");
  buttons.Set("method", "dialog").Append(std::move(ok));
  return dialog.Append(std::move(title)).Append(std::move(body)).Append(std::move(buttons));
}

void Escape(std::string& out, std::string_view text, bool attribute) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      default:
        out.push_back(c);
    }
  }
}

void Write(std::string& out, const Node& node) {
  out += "<" + node.tag;
  for (const auto& [name, value] : node.attributes) {
    out += " " + name;
    if (!value.empty()) {
      out += "=\"";
      Escape(out, value, true);
      out += "\"";
    }
  }
  out += ">";
  // Elements that hold nothing have no end tag.
  if (node.tag == "input" || node.tag == "img") {
    return;
  }
  if (node.tag == "style") {
    out += node.text;
  } else {
    Escape(out, node.text, false);
  }
  for (const Node& child : node.children) {
    Write(out, child);
  }
  out += "</" + node.tag + ">";
}
}  // namespace

Node& Node::Set(std::string name, std::string value) {
  attributes.emplace_back(std::move(name), std::move(value));
  return *this;
}

Node& Node::Append(Node child) {
  children.push_back(std::move(child));
  return *this;
}

std::vector<Node> FormMarkup(const toolkit::FormDescription& description,
                             const ScreenReaderTexts& texts) {
  Style style;
  style.Add("--client-width", toolkit::ClientWidth(description))
      .Add("--client-height", toolkit::ClientHeight(description))
      .Add("--font", toolkit::FontPixels(description));

  // Each control's place in the narrow arrangement, by name.
  const toolkit::NarrowArrangement& narrow = description.narrow;
  std::vector<Style> places(description.controls.size());
  for (std::size_t i = 0; i < description.controls.size(); ++i) {
    const toolkit::ControlDescription& control = description.controls[i];
    places[i].Place("--", control.left, control.top, control.width, control.height);
  }
  int narrowHeight = 0;
  for (const toolkit::ControlPlace& place : narrow.places) {
    std::size_t i = 0;
    while (i < description.controls.size() && description.controls[i].name != place.name) {
      ++i;
    }
    if (i == description.controls.size()) {
      throw std::out_of_range("no such control: " + place.name);
    }
    places[i].Place("--narrow-", place.left, place.top, place.width, place.height);
    narrowHeight = std::max(narrowHeight, place.top + place.height);
  }

  Node root = Element("main", "form");
  Node client = Element("div", "client");
  Node hint = Hidden("div", "hint", HintId);
  hint.Set("role", "tooltip");
  client.Append(std::move(hint));
  for (std::size_t i = 0; i < description.controls.size(); ++i) {
    const toolkit::ControlDescription& control = description.controls[i];
    const auto said = texts.find(control.name);
    for (Node& node :
         Control(control, places[i], said == texts.end() ? ScreenReaderText{} : said->second)) {
      client.Append(std::move(node));
    }
  }
  // The page's heading names the program as the title bar does, for screen readers only: the
  // window has no title bar on the page.
  Node heading = Element("h1", "heading");
  heading.text = description.caption;
  // The page's colours, its background's too.
  std::vector<Node> nodes{Node{.tag = "style", .text = PaletteRule()}};
  if (!narrow.places.empty()) {
    style.Add("--narrow-client-width", narrow.width)
        .Add("--narrow-font", std::abs(narrow.fontHeight))
        .Add("--narrow-client-height", narrowHeight);
    // A page narrower than the design's client area takes the narrow arrangement.
    Node media{.tag = "style"};
    media.text = "@media (max-width: " + std::to_string(toolkit::ClientWidth(description)) +
                 "px) { :root { --narrow: 1; } }";
    nodes.push_back(std::move(media));
  }
  root.Set("style", style.Text());
  root.Append(std::move(heading)).Append(std::move(client)).Append(ErrorBox(description.caption));
  nodes.push_back(std::move(root));
  return nodes;
}

std::string Html(const std::vector<Node>& nodes) {
  std::string out;
  for (const Node& node : nodes) {
    Write(out, node);
    out += "\n";
  }
  return out;
}

}  // namespace web
