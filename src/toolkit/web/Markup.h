#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/Controls.h"

namespace web {

// An element of the page as markup: what the page's HTML holds of the form before the module
// runs, which the module then takes over element for element.
struct Node {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes{};
  std::string text{};
  std::vector<Node> children{};

  Node& Set(std::string name, std::string value);
  Node& Append(Node child);
};

// The names of the elements the module finds again: a control's element is named as the control,
// its hidden name and description after it.
inline std::string NameId(std::string_view control) { return std::string(control) + "-name"; }
inline std::string DescriptionId(std::string_view control) {
  return std::string(control) + "-description";
}
inline constexpr const char* HintId = "hint";
// Marks a field that the page's script emptied before the module ran (res/web/before-module.js):
// its text was not computed from what was typed.
inline constexpr const char* UncomputedAttribute = "data-uncomputed";
inline constexpr const char* ErrorBoxId = "error-box";
inline constexpr const char* ErrorCaptionId = "error-caption";
inline constexpr const char* ErrorMessageId = "error-message";

// What the window tells screen readers of one control (TControl::Describe), by its name.
struct ScreenReaderText {
  std::string name{};
  std::string description{};
};
using ScreenReaderTexts = std::map<std::string, ScreenReaderText, std::less<>>;

// The form as the page shows it: its heading, its controls in both arrangements with their texts,
// pictures, down states and what screen readers are told of them, written where the module's
// controls write it, the hint box and the application's error box (closed), and the styles that
// give the page its colours (Palette.h) and pick the narrow arrangement on a page narrower than
// the design.
std::vector<Node> FormMarkup(const toolkit::FormDescription& description,
                             const ScreenReaderTexts& texts);

// The nodes as HTML.
std::string Html(const std::vector<Node>& nodes);

}  // namespace web
