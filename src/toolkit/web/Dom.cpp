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

// The page starts with some sixty listeners and a lookup of every control: each is one call into
// the page, where embind's own would be several (the type's string, the arguments, the method).
EM_JS(EmVal, Listen, (EmVal target, const char* type, web::Callback* callback, bool capture), {
  const listener = {};
  listener.handleEvent = function(event) { _sightmere_call_back(callback, Emval.toHandle(event)); };
  Emval.toValue(target).addEventListener(UTF8ToString(type), listener, capture);
  return Emval.toHandle(listener);
});

EM_JS(void, StopListening, (EmVal target, const char* type, EmVal listener, bool capture), {
  Emval.toValue(target).removeEventListener(UTF8ToString(type), Emval.toValue(listener), capture);
});

// The element, or 0 where the page has none.
EM_JS(EmVal, ElementById, (const char* id), {
  const element = document.getElementById(UTF8ToString(id));
  return element ? Emval.toHandle(element) : 0;
});

// The page's start-up writes the names, descriptions and states its markup already holds: each
// write of the same again would still replace a text, tell assistive tools and restyle.
EM_JS(void, WriteText, (EmVal element, const char* text, std::size_t length), {
  const wanted = UTF8ToString(text, length);
  const node = Emval.toValue(element);
  if (node.textContent != wanted) {
    node.textContent = wanted;
  }
});

EM_JS(void, WriteAttribute,
      (EmVal element, const char* name, const char* value, std::size_t length), {
        const wanted = UTF8ToString(value, length);
        const node = Emval.toValue(element);
        const key = UTF8ToString(name);
        if (node.getAttribute(key) != wanted) {
          node.setAttribute(key, wanted);
        }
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

Listeners::~Listeners() {
  for (const Listener& listener : listeners_) {
    StopListening(listener.target.as_handle(), listener.type, listener.object.as_handle(),
                  listener.capture);
  }
}

void Listeners::On(const val& target, const char* type, std::function<void(val)> listener,
                   bool capture) {
  auto callback = std::make_unique<Callback>(std::move(listener));
  val object = val::take_ownership(Listen(target.as_handle(), type, callback.get(), capture));
  listeners_.push_back({target, type, capture, std::move(callback), std::move(object)});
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
  const EmVal element = ElementById(id.c_str());
  if (element == nullptr) {
    throw std::out_of_range("the page has no element " + id);
  }
  return val::take_ownership(element);
}

val Text(std::string_view text) { return val(std::string(text)); }

void SetText(const val& element, std::string_view text) {
  WriteText(element.as_handle(), text.data(), text.size());
}

void SetAttribute(const val& element, const char* name, std::string_view value) {
  WriteAttribute(element.as_handle(), name, value.data(), value.size());
}

void SetLanguage(const val& element, std::string_view language) {
  // A new language restyles the element's whole subtree, the whole page for the document's.
  if (language.empty()) {
    element.call<void>("removeAttribute", val("lang"));
  } else {
    SetAttribute(element, "lang", language);
  }
}

void SetProperty(const val& element, const char* name, int value) {
  element["style"].call<void>("setProperty", val(name), val(std::to_string(value)));
}

}  // namespace web
