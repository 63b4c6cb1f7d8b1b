#pragma once

#include <optional>
#include <string>

#include "toolkit/Xpm.h"

namespace web {

// The picture as a PNG data address, pixel for pixel, one colour made transparent where asked:
// the page's HTML carries the flags' pictures before any script runs.
std::string PngAddress(const toolkit::Picture& picture, std::optional<toolkit::Argb> transparent);

}  // namespace web
