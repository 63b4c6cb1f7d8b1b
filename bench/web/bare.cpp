// The bare page the web page's start-up is measured against: one input, focused, on the same
// module loader and flags, with nothing of the program's.
#include <emscripten/val.h>

int main() {
  using emscripten::val;
  val input = val::global("document").call<val>("createElement", val("input"));
  val::global("document")["body"].call<void>("append", input);
  input.call<void>("focus");
  return 0;
}
