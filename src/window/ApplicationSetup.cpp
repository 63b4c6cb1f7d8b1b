/*
 * Loads the floating-point setting first, then gives the application its title and report
 * language.
 */
#include "window/ApplicationSetup.h"

#include "calc/calc.h"

void SetUpApplication(toolkit::TApplication& application) {
  calc::LoadFloatingPointSetting();
  application.SetTitle("Sightmere");
  application.SetReportLanguage(calc::FaultMessageLanguage);
}
