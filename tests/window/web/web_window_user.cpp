// The window's user on the web: the program's window on the page's own form markup, as the web
// page's HTML holds it, in headless Chromium; every key and click is the browser's own input
// (support/web/browser.h), and what the window shows is read from the page's elements.
#include <emscripten/emscripten.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/web/browser.h"
#include "toolkit/HintTimings.h"
#include "toolkit/web/Dom.h"
#include "toolkit/web/Markup.h"
#include "window/ApplicationSetup.h"
#include "window/Visibilite.h"
#include "window/coupling_cases.h"
#include "window/window_user.h"

// The page's side is JavaScript, as it is written there.
// clang-format off

// Each window starts on the form's markup as the page's HTML holds it: the first keeps a copy of
// it, the next ones put that copy back in place of what the one before left.
EM_JS(void, PutPageMarkup, (), {
  const shown = document.querySelector(".form");
  if (Module.pageMarkup === undefined) {
    Module.pageMarkup = shown.cloneNode(true);
  } else {
    shown.replaceWith(Module.pageMarkup.cloneNode(true));
  }
});
// clang-format on

namespace windowtest {

namespace {

using web::val;

class WebWindowUser : public User {
 public:
  WebWindowUser() {
    PutPageMarkup();
    LastEditedSide = SideObserver;
    // As the program starts: its application, the start-up steps, its window, shown.
    application_ = toolkit::CreateApplication();
    SetUpApplication(*application_);
    form1_ = std::make_unique<TForm1>(*application_);
    application_->Run();
    browser::NextFrame();
    if (!web::Document().call<bool>("hasFocus")) {
      throw std::runtime_error("the window did not become active");
    }
  }

  void Type(const char* field, std::string_view text) override {
    // The page's strings split into characters.
    const val characters = val::global("Array").call<val>("from", web::Text(text));
    const int count = characters["length"].as<int>();
    for (int i = 0; i < count; ++i) {
      val request = browser::Request("type");
      request.set("text", characters[i]);
      KeysInto(field, request);
    }
  }

  void Press(const char* field, Key) override {
    val request = browser::Request("key");
    request.set("key", val("Delete"));
    KeysInto(field, request);
  }

  void Press(const char* field, Shortcut shortcut) override {
    static constexpr const char* Letters[] = {"a", "x", "v", "z"};
    val request = browser::Request("shortcut");
    request.set("key", val(Letters[static_cast<int>(shortcut)]));
    KeysInto(field, request);
  }

  void SetClipboard(std::string_view text) override { browser::SetClipboard(text); }

  void PressTab(bool backwards) override {
    val request = browser::Request("tab");
    request.set("backwards", val(backwards));
    Perform(request);
  }

  void Click(const char* field) override {
    browser::Click(Selector(field));
    TakeErrorBoxes();
  }

  std::string ShownText(const char* control) override {
    const val element = web::ById(control);
    return element["tagName"].as<std::string>() == "INPUT"
               ? element["value"].as<std::string>()
               : element["textContent"].as<std::string>();
  }

  std::string ShownTitle() override { return web::Document()["title"].as<std::string>(); }

  // The mouse comes to rest on the control, and goes away once its hint has shown or the hint's
  // pause has long passed.
  std::string HintOf(const char* control) override {
    val request = browser::Request("hover");
    request.set("target", val(Selector(control)));
    browser::Ask(request);
    const val hint = web::ById(web::HintId);
    std::string shown;
    for (int waited = 0; waited < 3 * toolkit::HintPause; waited += HintPoll) {
      emscripten_sleep(HintPoll);
      if (!hint["hidden"].as<bool>()) {
        shown = hint["textContent"].as<std::string>();
        break;
      }
    }
    request.set("inside", val(false));
    browser::Ask(request);
    return shown;
  }

  std::string FocusedField() override {
    if (!web::Document().call<bool>("hasFocus")) {
      return {};
    }
    const std::string focused = web::Document()["activeElement"]["id"].as<std::string>();
    for (const char* name : FieldNames) {
      if (focused == name) {
        return focused;
      }
    }
    return {};
  }

  Selection SelectionOf(const char* field) override {
    const val box = web::ById(field);
    return {box["selectionStart"].as<int>(), box["selectionEnd"].as<int>()};
  }

  std::vector<std::string> ShownErrors() override { return errors_; }

  toolkit::TForm& Form() override { return form1_->Form(); }

 private:
  // In milliseconds.
  static constexpr int HintPoll = 10;

  static std::string Selector(const char* control) { return "#" + std::string(control); }

  // Keys reach the element with the focus: the field gets it first, where it has not, with its
  // selection as it is, as a script's focus leaves it.
  void KeysInto(const char* field, const val& request) {
    const val box = web::ById(field);
    if (!box.strictlyEquals(web::Document()["activeElement"])) {
      box.call<void>("focus");
    }
    Perform(request);
  }

  void Perform(const val& request) {
    browser::Ask(request);
    TakeErrorBoxes();
  }

  // What the input queued runs; each error box it shows is recorded and closed, as its user
  // would, and the box the closing shows next too.
  void TakeErrorBoxes() {
    browser::NextFrame();
    while (browser::ErrorBoxShows()) {
      errors_.push_back(web::ById(web::ErrorMessageId)["textContent"].as<std::string>());
      browser::CloseErrorBox();
      browser::NextFrame();
    }
  }

  std::unique_ptr<toolkit::TApplication> application_;
  // Goes before its application.
  std::unique_ptr<TForm1> form1_;
  std::vector<std::string> errors_;
};

}  // namespace

std::unique_ptr<User> StartWindow() { return std::make_unique<WebWindowUser>(); }

}  // namespace windowtest
