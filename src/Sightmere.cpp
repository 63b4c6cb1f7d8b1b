// Sightmere: how far one can see over the curved Earth.
#include "ApplicationSetup.h"
#include "TApplication.h"
#include "Visibilite.h"

int main() {
  TApplication Application;
  SetUpApplication(Application);
  TForm1 window;
  Form1 = &window;
  return Application.Run(window);
}
