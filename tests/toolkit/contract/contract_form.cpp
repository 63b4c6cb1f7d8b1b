/*
 * Builds the form that the contract tests run on and records what its handlers see. The
 * constructor passes Record to Description, which binds a handler to each control but the label.
 * When a handler runs, it reads the form's state at that moment and appends a Call to calls. The
 * handlers hold the fixture's address, so they must not run once it is gone. The PrintTo functions
 * word calls, boxes and bounds for failed expectations.
 */
#include "toolkit/contract/contract_form.h"

#include <algorithm>
#include <iterator>

#include "toolkit/contract/session.h"

namespace contract {

namespace {

using toolkit::ControlKind;

toolkit::ControlDescription EditBox(const char* name, int top, int tabOrder) {
  return {.kind = ControlKind::Edit,
          .name = name,
          .left = 100,
          .top = top,
          .width = 65,
          .height = 21,
          .text = "0",
          .tabOrder = tabOrder};
}

toolkit::ControlDescription Flag(const char* name, int left, int top, int group, bool down,
                                 const char* picture) {
  return {.kind = ControlKind::SpeedButton,
          .name = name,
          .left = left,
          .top = top,
          .width = 40,
          .height = 30,
          .groupIndex = group,
          .down = down,
          .picture = picture};
}

}  // namespace

void PrintTo(const Call& call, std::ostream* out) {
  *out << call.control;
  // A button's call has neither, so it prints as French French-down Summer-down; an edit box's
  // call with an empty, unmodified text prints as its bare name too.
  if (!call.text.empty() || call.modified) {
    *out << " \"" << call.text << "\"" << (call.modified ? " modified" : " unmodified");
  }
  for (const std::string& down : call.down) {
    *out << " " << down << "-down";
  }
}

void PrintTo(const ErrorBox& box, std::ostream* out) {
  *out << "[" << box.caption << "] " << box.text;
}

void PrintTo(const Bounds& bounds, std::ostream* out) {
  *out << bounds.width << "x" << bounds.height << " at " << bounds.left << "," << bounds.top;
}

toolkit::FormDescription ContractTest::Description(
    const std::function<toolkit::Handler(const char*)>& recording) {
  toolkit::FormDescription form{.caption = "Contrat",
                                .width = 320,
                                .height = 200,
                                .fontName = "MS Sans Serif",
                                .fontHeight = -11};
  // Second is created before First but has tab order 1 against 0, so visiting the boxes in order
  // of creation would differ from their tab order.
  form.controls = {
      EditBox("Second", 40, 1),
      EditBox("First", 10, 0),
      {.kind = ControlKind::Label,
       .name = "Caption",
       .left = 16,
       .top = 72,
       .width = 130,
       .height = 13,
       .text = "Distance de l'horizon en km"},
      EditBox("Third", 100, 2),
      {.kind = ControlKind::Link,
       .name = "Link",
       .left = 16,
       .top = 136,
       .width = 120,
       .height = 13,
       .text = "https://sightmere.example",
       .hint = "Aller sur le site Internet"},
      Flag("French", 200, 10, FlagGroup, true, "flag_fr"),
      Flag("English", 200, 50, FlagGroup, false, "flag_en"),
      Flag("Summer", 250, 10, SeasonGroup, true, "flag_fr"),
      Flag("Winter", 250, 50, SeasonGroup, false, "flag_en"),
  };
  for (toolkit::ControlDescription& control : form.controls) {
    if (control.kind != ControlKind::Label) {
      control.handler = recording(control.name.c_str());
    }
  }
  return form;
}

ContractTest::ContractTest() : application(TheApplication()), user(TheUser()) {
  // form_ is set only once CreateForm returns, so no edit box or button handler may run during the
  // creation.
  form_ =
      application.CreateForm(Description([this](const char* control) { return Record(control); }));
  user.Show(*form_);
}

ContractTest::~ContractTest() = default;

toolkit::Handler ContractTest::Record(const char* control) {
  // The handler keeps its own copy of the name, because the pointer comes from a control in a
  // description that is gone once the form is created.
  const std::string name = control;
  return [this, name] {
    Call call{.control = name};
    // An edit box records its text and flag, a button the whole set of buttons down, and the link
    // its name alone.
    if (std::find(std::begin(Edits), std::end(Edits), name) != std::end(Edits)) {
      call.text = form_->Edit(name).Text();
      call.modified = form_->Edit(name).Modified();
    } else if (name != "Link") {
      call.down = Down();
    }
    calls.push_back(call);
    if (name == "Link" && onLinkClick) {
      onLinkClick();
    }
  };
}

std::vector<std::string> ContractTest::Down() {
  std::vector<std::string> down;
  // The result follows the order of Buttons, not that of the clicks: with Winter and French down
  // it is French, Winter.
  for (const char* name : Buttons) {
    if (form_->SpeedButton(name).Down()) {
      down.emplace_back(name);
    }
  }
  return down;
}

}  // namespace contract

namespace contract {

std::string ContractTest::Focused() {
  for (const char* name : Edits) {
    // The boxes are told apart by address, since several may show the same text; with no match the
    // answer is "none".
    if (user.FocusedEdit() == &form_->Edit(name)) {
      return name;
    }
  }
  return "none";
}

}  // namespace contract
