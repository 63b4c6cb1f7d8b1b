#pragma once

#include <string_view>

namespace toolkit {

// What a single-line box takes of a pasted or dropped text: everything before its first line
// break, whichever convention the text's source used.
inline std::string_view FirstLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace toolkit
