#pragma once

#include <windows.h>

#include <string>

// What the native controls show, read back from them in UTF-8.
std::string ShownText(HWND control);
// The text a tooltip control holds over a point of the form's client area; empty for none.
std::string ShownHint(HWND tooltip, HWND form, POINT at);
