/*
 * Writes the toolkit's classic colours as a single CSS rule: PaletteRule pairs each property name
 * with a colour and formats the value through Hex, keeping no state.
 */
#include "toolkit/web/Palette.h"

#include <cstdio>
#include <utility>

namespace web {

std::string Hex(toolkit::Rgb colour) {
  // Eight bytes hold the hash, six digits and the closing zero; a channel of 5 is padded to 05.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return hex;
}

std::string PaletteRule() {
  const std::pair<const char*, toolkit::Rgb> colours[] = {
      {"face", toolkit::ButtonFace},
      {"highlight", toolkit::ButtonHighlight},
      {"light", toolkit::ButtonLight},
      {"shadow", toolkit::ButtonShadow},
      {"dark-shadow", toolkit::ButtonDarkShadow},
      {"window-text", toolkit::WindowText},
      {"window", toolkit::WindowBackground},
      {"selection", toolkit::Selection},
      {"selection-text", toolkit::SelectionText},
      {"caption", toolkit::ActiveCaption},
      {"caption-text", toolkit::ActiveCaptionText},
      {"hint", toolkit::HintBackground},
      {"hint-text", toolkit::HintText},
      {"link", toolkit::LinkColour},
  };
  std::string rule = ":root {";
  for (const auto& [name, colour] : colours) {
    // The leading space parts each declaration from what comes before it.
    rule += std::string(" --") + name + ": " + Hex(colour) + ";";
  }
  return rule + " }";
}

}  // namespace web
