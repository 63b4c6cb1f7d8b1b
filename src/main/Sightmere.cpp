// Sightmere: how far one can see over the curved Earth.
#include <memory>

#include "toolkit/Controls.h"
#include "window/ApplicationSetup.h"
#include "window/Visibilite.h"

int main() {
  auto Application = toolkit::CreateApplication();
  SetUpApplication(*Application);
  auto window = std::make_unique<TForm1>(*Application);
  Form1 = window.get();
  if (const auto exitCode = Application->Run()) {
    // The loop has ended: the window goes first, then the application, both before the
    // toolkit's own globals.
    return *exitCode;
  }
  // The system runs the loop (a browser): the window works on after main for the life of the
  // page, so it and its application are never destroyed.
  static_cast<void>(window.release());
  static_cast<void>(Application.release());
  return 0;
}
