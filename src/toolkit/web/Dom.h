#pragma once

#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace web {

using emscripten::val;

// A C++ function the page calls: through an event listener object (its handleEvent, see
// Listeners), or as a plain function of one argument (undefined where none is given) for timers,
// promises and observers.
class Callback {
 public:
  explicit Callback(std::function<void(val)> function) : function_(std::move(function)) {}
  Callback(const Callback&) = delete;
  Callback& operator=(const Callback&) = delete;

  void Call(val argument) { function_(std::move(argument)); }
  // The page's function of it, which lives as long as the callback.
  val Function();

 private:
  std::function<void(val)> function_;
};

// The event listeners of one owner, removed with it.
class Listeners {
 public:
  Listeners() = default;
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;
  ~Listeners();

  // The type is a literal: it is named again when the listener is removed.
  void On(const val& target, const char* type, std::function<void(val)> listener,
          bool capture = false);

 private:
  struct Listener {
    val target;
    const char* type;
    bool capture;
    std::unique_ptr<Callback> callback;
    // The page's object for the callback, which removing the listener names again.
    val object;
  };
  std::vector<Listener> listeners_;
};

// A one-shot timer of the page.
class Timer {
 public:
  explicit Timer(std::function<void()> expired);
  ~Timer() { Stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void Start(int milliseconds);
  void Stop();

 private:
  Callback callback_;
  val id_ = val::null();
};

val Document();
val Window();
// The page's element of that name, which its markup holds (toolkit/web/Markup.h).
val ById(const std::string& id);
val Text(std::string_view text);
// Reads an input's value into text, reusing its storage.
void ReadValue(const val& input, std::string& text);
// The element's text and attribute, written only where they change.
void SetText(const val& element, std::string_view text);
void SetAttribute(const val& element, const char* name, std::string_view value);
// Marks the element's text as in the language, for screen readers; an empty one is the page's.
void SetLanguage(const val& element, std::string_view language);
// The number as CSS takes it in a custom property.
void SetProperty(const val& element, const char* name, int value);

}  // namespace web
