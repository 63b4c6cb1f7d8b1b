#pragma once

#include <QString>
#include <string_view>

namespace qt {

// A text of the toolkit interface, which is UTF-8, as Qt holds it.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qt
