// The user of the web toolkit: the suite runs in a page of headless Chromium, and every key, click
// and pointer move is the browser's own input (support/web/browser.h); what the screen shows is
// read from the page's elements and, for colours, from a screenshot.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "support/web/browser.h"
#include "toolkit/contract/user.h"
#include "toolkit/web/Dom.h"
#include "toolkit/web/Edit.h"
#include "toolkit/web/Form.h"
#include "toolkit/web/Label.h"
#include "toolkit/web/Markup.h"
#include "toolkit/web/SpeedButton.h"

using EmVal = emscripten::EM_VAL;

// The page's side is JavaScript, as it is written there.
// clang-format off

// The page's markup of a form, as the product's HTML holds it before its module runs: the form
// takes its elements over. The error box is the application's and stays from form to form.
EM_JS(void, PutFormMarkup, (const char* html), {
  const markup = document.createElement("template");
  markup.innerHTML = UTF8ToString(html);
  const form = markup.content.querySelector(".form");
  const shown = document.querySelector(".form");
  if (shown === null) {
    document.body.append(markup.content);
  } else {
    form.querySelector("dialog.error").replaceWith(shown.querySelector("dialog.error"));
    shown.replaceWith(form);
  }
});

// The addresses the page asks the browser to open, recorded in place of the opening.
EM_JS(void, RecordOpenedAddresses, (), {
  Module.openedAddresses = [];
  window.open = (url) => {
    Module.openedAddresses.push(String(url));
    return null;
  };
});

// The characters scrolled out at the box's left edge, measured in its font.
EM_JS(int, CharactersScrolledOut, (EmVal input), {
  const box = Emval.toValue(input);
  const context = document.createElement("canvas").getContext("2d");
  context.font = getComputedStyle(box).font;
  const text = box.value;
  let out = 0;
  while (out < text.length && context.measureText(text.slice(0, out + 1)).width <= box.scrollLeft) {
    ++out;
  }
  return out;
});

// Whether the page may show something else than at the last call: an element changed, or a
// field's text, selection or scrolling, or the focus.
EM_JS(bool, PageChanged, (), {
  if (Module.pageWatch === undefined) {
    Module.pageWatch = new MutationObserver(() => { Module.pageMutated = true; });
    Module.pageWatch.observe(document, {subtree: true, childList: true, attributes: true,
                                        characterData: true});
  }
  const fields = Array.from(document.querySelectorAll("input"), (field) =>
    [field.value, field.selectionStart, field.selectionEnd, field.scrollLeft]);
  const active = document.activeElement;
  const state = JSON.stringify([fields, active && active.id, document.hasFocus()]);
  const changed = Module.pageMutated || Module.pageWatch.takeRecords().length > 0 ||
                  state !== Module.pageState;
  Module.pageMutated = false;
  Module.pageState = state;
  return changed;
});
// clang-format on

namespace contract {

namespace {

using browser::Ask;
using browser::Request;
using web::val;

const val& ElementOf(const toolkit::TControl& control) {
  if (const auto* edit = dynamic_cast<const web::Edit*>(&control)) {
    return edit->Element();
  }
  if (const auto* label = dynamic_cast<const web::Label*>(&control)) {
    return label->Element();
  }
  return dynamic_cast<const web::SpeedButton&>(control).Element();
}

std::string SelectorOf(const toolkit::TControl& control) {
  return "#" + ElementOf(control)["id"].as<std::string>();
}

// In the browser's numbering of the buttons.
int ButtonNumber(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return 0;
    case MouseButton::Middle:
      return 1;
    case MouseButton::Right:
      break;
  }
  return 2;
}

val Request(const char* action, const toolkit::TControl& control) {
  val request = Request(action);
  request.set("target", val(SelectorOf(control)));
  return request;
}

val Request(const char* action, const toolkit::TControl& control, MouseButton button) {
  val request = Request(action, control);
  request.set("button", val(ButtonNumber(button)));
  return request;
}

// The box's rectangle in the page, in CSS pixels.
struct Rect {
  double left;
  double top;
  double width;
  double height;
};

Rect RectOf(const val& element) {
  const val rect = element.call<val>("getBoundingClientRect");
  return {rect["left"].as<double>(), rect["top"].as<double>(), rect["width"].as<double>(),
          rect["height"].as<double>()};
}

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

// The form's element, whose box is the client area.
val FormOf(const val& element) { return element.call<val>("closest", val(".form")); }

class WebUser;

// The web toolkit's application, with each form's markup put in the page before the form takes it
// over, as the page's HTML holds the product's form.
class PageApplication final : public toolkit::TApplication {
 public:
  PageApplication(std::unique_ptr<toolkit::TApplication> application, WebUser& user)
      : application_(std::move(application)), user_(user) {}

  void SetTitle(std::string_view title) override { application_->SetTitle(title); }
  std::unique_ptr<toolkit::TForm> CreateForm(const toolkit::FormDescription& description) override;
  std::optional<int> Run() override { return application_->Run(); }
  void HandleException(const std::exception& exception) override {
    application_->HandleException(exception);
  }
  void OpenAddress(std::string_view url) override { application_->OpenAddress(url); }
  void SetStandardTextLanguage(std::string_view language) override {
    application_->SetStandardTextLanguage(language);
  }
  void SetReportLanguage(std::string_view language) override {
    application_->SetReportLanguage(language);
  }

 private:
  std::unique_ptr<toolkit::TApplication> application_;
  WebUser& user_;
};

class WebUser : public User {
 public:
  WebUser() { RecordOpenedAddresses(); }

  // The edit boxes of the form last created, by their elements' names.
  void TakeEditsOf(const toolkit::FormDescription& description, toolkit::TForm& form) {
    edits_.clear();
    for (const toolkit::ControlDescription& control : description.controls) {
      if (control.kind == toolkit::ControlKind::Edit) {
        edits_.emplace(control.name, &form.Edit(control.name));
      }
    }
  }

  void Show(toolkit::TForm& form) override {
    dynamic_cast<web::Form&>(form).Show();
    ProcessEvents();
  }

  // The page has no loop of a box's own: while a box shows, this turn goes on, ticking, as the
  // loop of a desktop's modal box would.
  void ProcessEvents() override {
    screenShot_ = false;
    browser::NextFrame();
    if (tick_) {
      tick_();
      while (tick_ && browser::ErrorBoxShows()) {
        emscripten_sleep(TickPeriod);
        tick_();
      }
    }
  }

  void Type(toolkit::TEdit& edit, std::string_view text) override {
    RequireFocus(edit);
    val request = Request("type");
    request.set("text", web::Text(text));
    Act(request);
  }

  void Press(toolkit::TEdit& edit, Key key) override {
    static constexpr const char* Keys[] = {"Home", "End", "Left", "Backspace", "Delete"};
    RequireFocus(edit);
    val request = Request("key");
    request.set("key", val(Keys[static_cast<int>(key)]));
    Act(request);
  }

  void Press(toolkit::TEdit& edit, Shortcut shortcut) override {
    static constexpr const char* Letters[] = {"a", "x", "v", "z"};
    RequireFocus(edit);
    val request = Request("shortcut");
    request.set("key", val(Letters[static_cast<int>(shortcut)]));
    Act(request);
  }

  void SetClipboard(std::string_view text) override { browser::SetClipboard(text); }

  void PressTab(bool backwards) override {
    val request = Request("tab");
    request.set("backwards", val(backwards));
    Act(request);
  }

  const toolkit::TEdit* FocusedEdit() override {
    if (!web::Document().call<bool>("hasFocus")) {
      return nullptr;
    }
    const val active = web::Document()["activeElement"];
    const auto found = edits_.find(active["id"].as<std::string>());
    if (found == edits_.end() || !ElementOf(*found->second).strictlyEquals(active)) {
      return nullptr;
    }
    return found->second;
  }

  Selection SelectionOf(const toolkit::TEdit& edit) override {
    const val& box = ElementOf(edit);
    return {box["selectionStart"].as<int>(), box["selectionEnd"].as<int>()};
  }

  int FirstShownCharacter(const toolkit::TEdit& edit) override {
    return CharactersScrolledOut(ElementOf(edit).as_handle());
  }

  void Press(toolkit::TControl& control, MouseButton button) override {
    Act(Request("press", control, button));
  }

  void Release(toolkit::TControl& control, MouseButton button, bool inside) override {
    val request = Request("release", control, button);
    request.set("inside", val(inside));
    Act(request);
  }

  void DoubleClick(toolkit::TControl& control) override { Act(Request("double_click", control)); }

  void Hover(toolkit::TControl& control) override { Act(Request("hover", control)); }

  void MoveWhileHeld(toolkit::TControl& control, MouseButton button, bool inside) override {
    val request = Request("move", control, button);
    request.set("inside", val(inside));
    Act(request);
  }

  void Deactivate() override { Act(Request("deactivate")); }
  void Reactivate() override { Act(Request("reactivate")); }

  void Wait(std::chrono::milliseconds time) override {
    screenShot_ = false;
    if (!tick_) {
      emscripten_sleep(static_cast<unsigned>(time.count()));
      return;
    }
    for (auto waited = std::chrono::milliseconds(0); waited < time && tick_;
         waited += std::chrono::milliseconds(TickPeriod)) {
      emscripten_sleep(TickPeriod);
      tick_();
    }
  }

  std::string ShownHint() override {
    const val hint = web::ById(web::HintId);
    return hint["hidden"].as<bool>() ? std::string() : hint["textContent"].as<std::string>();
  }

  std::uint32_t PixelAt(const toolkit::TControl& control, int x, int y) override {
    const val& element = ElementOf(control);
    const Rect rect = RectOf(element);
    // The centre of the design pixel, in the screenshot's device pixels.
    const val form = FormOf(element);
    const double unit =
        RectOf(form).width /
        std::stod(
            form["style"].call<val>("getPropertyValue", val("--client-width")).as<std::string>());
    const double ratio = web::Window()["devicePixelRatio"].as<double>();
    // One screenshot serves the reads of one moment: nothing has happened since the last one.
    const bool changed = PageChanged();
    val request = Request("pixel");
    request.set("again", val(screenShot_ && !changed));
    request.set("x", val(static_cast<int>(std::floor((rect.left + (x + 0.5) * unit) * ratio))));
    request.set("y", val(static_cast<int>(std::floor((rect.top + (y + 0.5) * unit) * ratio))));
    const std::string colour = Ask(request);
    screenShot_ = true;
    return colour.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(colour));
  }

  Bounds BoundsOf(const toolkit::TLabel& label) override {
    const val& element = ElementOf(label);
    const Rect rect = RectOf(element);
    const Rect client = RectOf(FormOf(element));
    return {Rounded(rect.left - client.left), Rounded(rect.top - client.top), Rounded(rect.width),
            Rounded(rect.height)};
  }

  Bounds ExtentIn(const toolkit::TLabel& label, std::string_view text) override {
    // A hidden copy of the label beside it, with its class and style, holds the text.
    const val& element = ElementOf(label);
    val probe = element.call<val>("cloneNode", val(false));
    probe.call<void>("removeAttribute", val("id"));
    probe.set("textContent", web::Text(text));
    probe["style"].set("visibility", val("hidden"));
    element["parentElement"].call<void>("append", probe);
    const Rect rect = RectOf(probe);
    probe.call<void>("remove");
    return {0, 0, Rounded(rect.width), Rounded(rect.height)};
  }

  std::vector<ErrorBox> ShownErrorBoxes() override {
    if (!browser::ErrorBoxShows()) {
      return {};
    }
    return {{web::ById(web::ErrorCaptionId)["textContent"].as<std::string>(),
             web::ById(web::ErrorMessageId)["textContent"].as<std::string>()}};
  }

  std::vector<std::string> TakeOpenedAddresses() override {
    val recorded = val::module_property("openedAddresses");
    std::vector<std::string> opened;
    const int count = recorded["length"].as<int>();
    for (int i = 0; i < count; ++i) {
      opened.push_back(recorded[i].as<std::string>());
    }
    recorded.set("length", val(0));
    return opened;
  }

 protected:
  void StartTicking(std::function<void()> tick) override { tick_ = std::move(tick); }
  void StopTicking() override { tick_ = {}; }

  void CloseErrorBoxInFront() override {
    screenShot_ = false;
    browser::CloseErrorBox();
  }

 private:
  static constexpr unsigned TickPeriod = 10;

  // Input changes what the screen shows.
  std::string Act(const val& request) {
    screenShot_ = false;
    return Ask(request);
  }

  // Keys reach the element with the focus: the box must have it.
  void RequireFocus(const toolkit::TEdit& edit) {
    EXPECT_EQ(FocusedEdit(), &edit) << "keys for a box without the focus";
  }

  std::map<std::string, const toolkit::TEdit*> edits_;
  std::function<void()> tick_;
  // The browser holds a screenshot of the screen as it is now.
  bool screenShot_ = false;
};

std::unique_ptr<toolkit::TForm> PageApplication::CreateForm(
    const toolkit::FormDescription& description) {
  PutFormMarkup(web::Html(web::FormMarkup(description, {})).c_str());
  auto form = application_->CreateForm(description);
  user_.TakeEditsOf(description, *form);
  return form;
}

}  // namespace

Session StartSession() {
  browser::ReportOutcomeAtTheEnd();
  // The application takes over the page's error box, which the first form's markup brings.
  PutFormMarkup(web::Html(web::FormMarkup({}, {})).c_str());
  auto user = std::make_unique<WebUser>();
  Session session;
  session.application = std::make_unique<PageApplication>(toolkit::CreateApplication(), *user);
  session.user = std::move(user);
  return session;
}

}  // namespace contract
