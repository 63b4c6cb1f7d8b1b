#pragma once

#include <windows.h>

#include <string_view>

#include "toolkit/win32/Form.h"

// Where the mouse finds one of a form's controls: the window that takes the mouse's messages over
// the control's middle, its own for an edit box and the form's for a graphic control, and that
// point in the window's client area.
struct Spot {
  HWND window;
  POINT at;
};

Spot SpotOf(win32::Form& form, std::string_view control);
// Where a control is in the form's client area, whether it has a window or not.
RECT PlaceOf(const win32::Form& form, std::string_view control);
// The window of a control that has one: an edit box.
HWND WindowOf(win32::Form& form, std::string_view control);
// The hint the form's tooltip holds over a control's middle; empty for none.
std::string HintOver(win32::Form& form, std::string_view control);
