// Sightmere: how far one can see over the curved Earth.
#include "toolkit/Controls.h"
#include "window/ApplicationSetup.h"
#include "window/Visibilite.h"

int main() {
  // Both live to the end of the program, not of main: where the system runs the loop itself,
  // as a browser does, Run() returns at once and the window goes on working.
  static const auto Application = toolkit::CreateApplication();
  SetUpApplication(*Application);
  static TForm1 window(*Application);
  Form1 = &window;
  return Application->Run();
}
