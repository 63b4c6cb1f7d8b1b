#include "toolkit/web/Form.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/FormLayout.h"

namespace web {

namespace {
// In the browser's numbering of a mouse's buttons.
constexpr int MiddleButton = 1;

bool InField(const val& event) { return event["target"]["tagName"].as<std::string>() == "INPUT"; }

template <typename Control, typename Controls>
Control& Named(const Controls& controls, std::string_view name) {
  const auto found = controls.find(name);
  if (found == controls.end()) {
    throw std::out_of_range("no such control: " + std::string(name));
  }
  return *found->second;
}
}  // namespace

Form::Form(const toolkit::FormDescription& description)
    : client_(Document().call<val>("querySelector", val(".form .client"))) {
  Document().set("title", Text(description.caption));
  for (const toolkit::ControlDescription& control : description.controls) {
    Add(control);
  }
  for (const std::size_t index : toolkit::TabOrder(description)) {
    fields_.push_back(edits_.at(description.controls[index].name).get());
  }
  if (const std::optional<std::size_t> first = toolkit::FirstField(description)) {
    firstField_ = edits_.at(description.controls[*first].name).get();
  }

  // As on the desktop, only the fields take the focus: a press anywhere else leaves it, and its
  // caret, where it is; the error box's button keeps it while the box shows. Nor does a middle
  // click there paste the selection into the field, as the browser does on Linux.
  listeners_.On(
      Document(), "mousedown",
      [](val event) {
        if (!InField(event)) {
          event.call<void>("preventDefault");
        }
      },
      true);
  listeners_.On(
      Document(), "mouseup",
      [](val event) {
        if (event["button"].as<int>() == MiddleButton && !InField(event)) {
          event.call<void>("preventDefault");
        }
      },
      true);
  listeners_.On(client_, "keydown", [this](val event) { Tab(std::move(event)); });
}

void Form::Add(const toolkit::ControlDescription& control) {
  // Texts and down states are the markup's, the handler bound once the control is taken over, so
  // taking over runs no handler.
  switch (control.kind) {
    case toolkit::ControlKind::Edit:
      edits_.emplace(control.name, std::make_unique<web::Edit>(control));
      break;
    case toolkit::ControlKind::Label:
    case toolkit::ControlKind::Link: {
      auto label = std::make_unique<web::Label>(control);
      if (!control.hint.empty()) {
        hints_.Watch(
            label->Element(), [label = label.get()] { return label->Hint(); }, control.language);
      }
      labels_.emplace(control.name, std::move(label));
      break;
    }
    case toolkit::ControlKind::SpeedButton: {
      auto button = std::make_unique<web::SpeedButton>(control, groups_);
      if (!control.hint.empty()) {
        hints_.Watch(
            button->Element(), [button = button.get()] { return button->Hint(); },
            control.language);
      }
      buttons_.emplace(control.name, std::move(button));
      break;
    }
  }
}

void Form::Show() {
  for (web::Edit* field : fields_) {
    field->CatchUp();
  }
  // The boxes' texts are the module's from now on (the stylesheet hides none).
  client_["parentElement"]["classList"].call<void>("add", val("ready"));
  const val active = Document()["activeElement"];
  const bool inField = std::any_of(fields_.begin(), fields_.end(), [&active](web::Edit* field) {
    return field->Element().strictlyEquals(active);
  });
  if (!inField && firstField_ != nullptr) {
    firstField_->Element().call<void>("focus");
    firstField_->Element().call<void>("select");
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
  while (current < fields_.size() && !fields_[current]->Element().strictlyEquals(active)) {
    ++current;
  }
  const std::size_t next =
      toolkit::TabTarget(current, fields_.size(), event["shiftKey"].as<bool>());
  fields_[next]->Element().call<void>("focus");
  fields_[next]->Element().call<void>("select");
}

toolkit::TEdit& Form::Edit(std::string_view name) { return Named<web::Edit>(edits_, name); }
toolkit::TLabel& Form::Label(std::string_view name) { return Named<web::Label>(labels_, name); }
toolkit::TSpeedButton& Form::SpeedButton(std::string_view name) {
  return Named<web::SpeedButton>(buttons_, name);
}

}  // namespace web
