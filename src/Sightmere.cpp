// Sightmere: how far one can see over the curved Earth.
#include "ApplicationSetup.h"
#include "Controls.h"
#include "Visibilite.h"

int main() {
  const auto Application = toolkit::CreateApplication();
  SetUpApplication(*Application);
  TForm1 window(*Application);
  Form1 = &window;
  return Application->Run();
}
