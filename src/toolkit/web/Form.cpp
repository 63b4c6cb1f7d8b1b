#include "toolkit/web/Form.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "toolkit/ClassicColours.h"
#include "toolkit/FormLayout.h"

namespace web {

namespace {
template <typename Control, typename Controls>
Control& Named(const Controls& controls, std::string_view name) {
  const auto found = controls.find(name);
  if (found == controls.end()) {
    throw std::out_of_range("no such control: " + std::string(name));
  }
  return *found->second;
}

// Design pixels, which the page turns into its own at the scale of the text.
void SetPlace(const val& element, const char* prefix, int left, int top, int width, int height) {
  const std::string p(prefix);
  SetProperty(element, (p + "left").c_str(), left);
  SetProperty(element, (p + "top").c_str(), top);
  SetProperty(element, (p + "width").c_str(), width);
  SetProperty(element, (p + "height").c_str(), height);
}
}  // namespace

Form::Form(const toolkit::FormDescription& description)
    : root_(Element("main", "form")), client_(Element("div", "client")), hints_(client_) {
  Document().set("title", Text(description.caption));
  root_.set("hidden", val(true));
  // The page's heading names the program as the title bar does, for screen readers only: the
  // window has no title bar on the page.
  val heading = Element("h1", "heading");
  heading.set("textContent", Text(description.caption));
  root_.call<void>("append", heading);
  SetProperty(root_, "--client-width", toolkit::ClientWidth(description));
  SetProperty(root_, "--client-height", toolkit::ClientHeight(description));
  SetProperty(root_, "--font", toolkit::FontPixels(description));
  const toolkit::Rgb link = toolkit::LinkColour;
  root_["style"].call<void>(
      "setProperty", val("--link"),
      val("rgb(" + std::to_string(link.red) + " " + std::to_string(link.green) + " " +
          std::to_string(link.blue) + ")"));
  root_.call<void>("append", client_);
  Document()["body"].call<void>("append", root_);

  for (const toolkit::ControlDescription& control : description.controls) {
    Add(control);
  }
  for (const std::size_t index : toolkit::TabOrder(description)) {
    fields_.push_back(edits_.at(description.controls[index].name)->Element());
  }
  if (const std::optional<std::size_t> first = toolkit::FirstField(description)) {
    firstField_ = edits_.at(description.controls[*first].name)->Element();
  }

  const toolkit::NarrowArrangement& narrow = description.narrow;
  if (!narrow.places.empty()) {
    SetProperty(root_, "--narrow-client-width", narrow.width);
    SetProperty(root_, "--narrow-font", std::abs(narrow.fontHeight));
    int height = 0;
    for (const toolkit::ControlPlace& place : narrow.places) {
      const auto found = elements_.find(place.name);
      if (found == elements_.end()) {
        throw std::out_of_range("no such control: " + place.name);
      }
      SetPlace(found->second, "--narrow-", place.left, place.top, place.width, place.height);
      height = std::max(height, place.top + place.height);
    }
    SetProperty(root_, "--narrow-client-height", height);
    // A page narrower than the design's client area takes the narrow arrangement.
    narrowScreen_ = Window().call<val>(
        "matchMedia",
        val("(max-width: " + std::to_string(toolkit::ClientWidth(description)) + "px)"));
    const auto follow = [this](const val&) {
      root_["classList"].call<void>("toggle", val("narrow"), narrowScreen_["matches"]);
    };
    follow(val::null());
    listeners_.On(narrowScreen_, "change", follow);
  }

  // As on the desktop, only the fields take the focus: a press anywhere else leaves it, and its
  // caret, where it is; the error box's button keeps it while the box shows.
  listeners_.On(
      Document(), "mousedown",
      [](val event) {
        if (event["target"]["tagName"].as<std::string>() != "INPUT") {
          event.call<void>("preventDefault");
        }
      },
      true);
  listeners_.On(client_, "keydown", [this](val event) { Tab(std::move(event)); });
}

void Form::Hold(const val& box) { root_.call<void>("append", box); }

void Form::Add(const toolkit::ControlDescription& control) {
  val element = val::null();
  // Texts and down states are set before the handler is bound, so building runs no handler.
  switch (control.kind) {
    case toolkit::ControlKind::Edit: {
      auto edit = std::make_unique<web::Edit>(client_, control);
      element = edit->Element();
      edits_.emplace(control.name, std::move(edit));
      break;
    }
    case toolkit::ControlKind::Label:
    case toolkit::ControlKind::Link: {
      auto label = std::make_unique<web::Label>(client_, control);
      element = label->Element();
      if (!control.hint.empty()) {
        hints_.Watch(
            element, [label = label.get()] { return label->Hint(); }, control.language);
      }
      labels_.emplace(control.name, std::move(label));
      break;
    }
    case toolkit::ControlKind::SpeedButton: {
      auto button =
          std::make_unique<web::SpeedButton>(client_, control, groups_[control.groupIndex]);
      element = button->Element();
      if (!control.hint.empty()) {
        hints_.Watch(
            element, [button = button.get()] { return button->Hint(); }, control.language);
      }
      buttons_.emplace(control.name, std::move(button));
      break;
    }
  }
  element.set("id", val(control.name));
  SetPlace(element, "--", control.left, control.top, control.width, control.height);
  elements_.emplace(control.name, element);
}

void Form::Show() {
  root_.set("hidden", val(false));
  if (!firstField_.isNull()) {
    firstField_.call<void>("focus");
    firstField_.call<void>("select");
  }
}

void Form::Tab(val event) {
  // Every key comes here: compared in the page, its name is not converted.
  static const val TabKey("Tab");
  if (!event["key"].strictlyEquals(TabKey) || fields_.empty()) {
    return;
  }
  event.call<void>("preventDefault");
  const val active = Document()["activeElement"];
  std::size_t current = 0;
  while (current < fields_.size() && !fields_[current].strictlyEquals(active)) {
    ++current;
  }
  const std::size_t count = fields_.size();
  const std::size_t next = current == count               ? 0
                           : event["shiftKey"].as<bool>() ? (current + count - 1) % count
                                                          : (current + 1) % count;
  fields_[next].call<void>("focus");
  fields_[next].call<void>("select");
}

toolkit::TEdit& Form::Edit(std::string_view name) { return Named<web::Edit>(edits_, name); }
toolkit::TLabel& Form::Label(std::string_view name) { return Named<web::Label>(labels_, name); }
toolkit::TSpeedButton& Form::SpeedButton(std::string_view name) {
  return Named<web::SpeedButton>(buttons_, name);
}

}  // namespace web
