#pragma once

#include <string>

namespace web {

// The classic colours (toolkit/ClassicColours.h) as the stylesheet takes them: a rule that gives
// the page's root one custom property a colour (--face, --highlight, --light, --shadow,
// --dark-shadow, --window-text, --window, --selection, --selection-text, --caption,
// --caption-text, --hint, --hint-text and --link).
std::string PaletteRule();

}  // namespace web
