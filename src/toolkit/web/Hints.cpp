/*
 * Shows one shared hint box for the watched elements once the mouse has rested on one of them.
 * Each move restarts the show timer, whose expiry fills and places the box and starts the hide
 * timer. Leaving the element, a key, a press or the window's blur hides it.
 */
#include "toolkit/web/Hints.h"

#include "toolkit/HintTimings.h"
#include "toolkit/web/Markup.h"

namespace web {

namespace {
// The box stands this far below the mouse's point, clear of the pointer, in CSS pixels.
constexpr double BelowPointer = 20;

bool FromMouse(const val& event) { return event["pointerType"].as<std::string>() == "mouse"; }
}  // namespace

Hints::Hints()
    : box_(ById(HintId)), showTimer_([this] { Show(); }), hideTimer_([this] { Hide(); }) {
  const auto dismiss = [this](const val&) {
    // Ends this stay's chance of a hint: further moves over the same element start no timer.
    if (!over_.isNull()) {
      done_ = true;
    }
    Hide();
  };
  listeners_.On(Window(), "keydown", dismiss, true);
  listeners_.On(Window(), "pointerdown", dismiss, true);
  // Not captured, or a field's blur inside the page would dismiss the hint too.
  listeners_.On(Window(), "blur", dismiss);
}

void Hints::Watch(const val& element, std::function<std::string()> hint, std::string language) {
  listeners_.On(element, "pointermove", [this, element, hint, language](const val& event) {
    if (!FromMouse(event)) {
      return;
    }
    if (!over_.strictlyEquals(element)) {
      over_ = element;
      hint_ = hint;
      language_ = language;
      done_ = false;
    }
    x_ = event["clientX"].as<double>();
    y_ = event["clientY"].as<double>();
    if (!done_) {
      showTimer_.Start(toolkit::HintPause);
    }
  });
  listeners_.On(element, "pointerleave", [this](const val&) {
    // Coming back to the same element then counts as a new stay.
    over_ = val::null();
    Hide();
  });
}

void Hints::Show() {
  done_ = true;
  SetText(box_, hint_());
  SetLanguage(box_, language_);
  SetProperty(box_, "--pointer-x", static_cast<int>(x_));
  // A last move at y 100.5 gives 120.
  SetProperty(box_, "--pointer-y", static_cast<int>(y_ + BelowPointer));
  box_.set("hidden", val(false));
  shown_ = true;
  hideTimer_.Start(toolkit::HintHidePause);
}

void Hints::Hide() {
  showTimer_.Stop();
  hideTimer_.Stop();
  // Every key comes here: the page is touched only when a hint shows.
  if (shown_) {
    shown_ = false;
    box_.set("hidden", val(true));
  }
}

}  // namespace web
