#pragma once

#include "toolkit/Controls.h"

// The start-up steps before the window, shared by the program, its tests and its benchmarks:
// the floating-point setting, the application's title and its reports' language.
void SetUpApplication(toolkit::TApplication& application);
