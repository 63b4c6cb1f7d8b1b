// The bare page the web page's start-up is measured against: one input in its HTML, which the
// module focuses, on the same module loader and flags, with nothing of the program's.
#include <emscripten/val.h>

int main() {
  using emscripten::val;
  val::global("document").call<val>("querySelector", val("input")).call<void>("focus");
  return 0;
}
