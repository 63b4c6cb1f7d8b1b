#include "toolkit/web/Dom.h"

#include <emscripten/emscripten.h>

#include <stdexcept>
#include <string>

using EmVal = emscripten::EM_VAL;

// The page's way into a callback. Plain functions and objects of the page's own, not an embind
// class: the module's loader then carries none of embind's class machinery, nor builds its
// functions when it starts.
extern "C" EMSCRIPTEN_KEEPALIVE void sightmere_call_back(web::Callback* callback, EmVal argument) {
  callback->Call(emscripten::val::take_ownership(argument));
}

// An event listener object of the callback, its handleEvent called with the event.
EM_JS(EmVal, ListenerObject, (web::Callback * callback), {
  const listener = {};
  listener.handleEvent = function(event) { _sightmere_call_back(callback, Emval.toHandle(event)); };
  return Emval.toHandle(listener);
});

// A plain function of the callback that passes it its first argument only: the page calls some
// (an observer's, with the observer after the entries) with more than the one it takes.
EM_JS(EmVal, FirstArgumentFunction, (web::Callback * callback), {
  return Emval.toHandle(
      function(argument) { _sightmere_call_back(callback, Emval.toHandle(argument)); });
});

// Every keystroke reads its field's text: embind's own string conversion (a wire type, an
// allocation and its destructors, each a crossing) would be most of the keystroke's cost.
EM_JS(int, CopyValue, (EmVal input, char* buffer, int capacity), {
  const text = Emval.toValue(input).value;
  const length = lengthBytesUTF8(text);
  if (length < capacity) {
    stringToUTF8(text, buffer, capacity);
  }
  return length;
});

namespace web {

void ReadValue(const val& input, std::string& text) {
  text.resize(text.capacity());
  // The string holds one byte more than its size, for the terminator the copy writes.
  const auto length = static_cast<std::size_t>(
      CopyValue(input.as_handle(), text.data(), static_cast<int>(text.size() + 1)));
  if (length > text.size()) {
    text.resize(length);
    CopyValue(input.as_handle(), text.data(), static_cast<int>(length + 1));
  }
  text.resize(length);
}

val Callback::Function() { return val::take_ownership(FirstArgumentFunction(this)); }

val Callback::Listener() { return val::take_ownership(ListenerObject(this)); }

Listeners::~Listeners() {
  for (const Listener& listener : listeners_) {
    listener.target.call<void>("removeEventListener", listener.type, listener.object,
                               listener.capture);
  }
}

void Listeners::On(const val& target, const char* type, std::function<void(val)> listener,
                   bool capture) {
  auto callback = std::make_unique<Callback>(std::move(listener));
  const val object = callback->Listener();
  listeners_.push_back({target, val(type), val(capture), std::move(callback), object});
  target.call<void>("addEventListener", listeners_.back().type, object, listeners_.back().capture);
}

Timer::Timer(std::function<void()> expired)
    : callback_([this, expired = std::move(expired)](const val&) {
        id_ = val::null();
        expired();
      }) {}

void Timer::Start(int milliseconds) {
  Stop();
  id_ = Window().call<val>("setTimeout", callback_.Function(), val(milliseconds));
}

void Timer::Stop() {
  if (!id_.isNull()) {
    Window().call<void>("clearTimeout", id_);
    id_ = val::null();
  }
}

val Document() { return val::global("document"); }
val Window() { return val::global("window"); }

val ById(const std::string& id) {
  val element = Document().call<val>("getElementById", val(id));
  if (element.isNull()) {
    throw std::out_of_range("the page has no element " + id);
  }
  return element;
}

val Text(std::string_view text) { return val(std::string(text)); }

void SetLanguage(const val& element, std::string_view language) {
  // A new language restyles the element's whole subtree, the whole page for the document's:
  // the language it already has is not written again.
  static const val Lang("lang");
  const val current = element.call<val>("getAttribute", Lang);
  if (language.empty()) {
    if (!current.isNull()) {
      element.call<void>("removeAttribute", Lang);
    }
    return;
  }
  const val wanted = Text(language);
  if (!current.strictlyEquals(wanted)) {
    element.call<void>("setAttribute", Lang, wanted);
  }
}

void SetProperty(const val& element, const char* name, int value) {
  element["style"].call<void>("setProperty", val(name), val(std::to_string(value)));
}

}  // namespace web
