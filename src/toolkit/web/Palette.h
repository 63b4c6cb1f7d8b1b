#pragma once

#include <string>

#include "toolkit/ClassicColours.h"

namespace web {

// The colour as CSS writes it: "#rrggbb".
std::string Hex(toolkit::Rgb colour);

// The classic colours (toolkit/ClassicColours.h) as the stylesheet takes them: a rule that gives
// the page's root one custom property a colour (--face, --highlight, --light, --shadow,
// --dark-shadow, --window-text, --window, --selection, --selection-text, --caption,
// --caption-text, --hint, --hint-text and --link).
std::string PaletteRule();

}  // namespace web
