#pragma once

#include <optional>

#include "toolkit/Xpm.h"
#include "toolkit/web/Dom.h"

namespace web {

// A <canvas> showing the picture pixel for pixel, one colour made transparent where asked; the
// page scales it without smoothing.
val PictureCanvas(const toolkit::Picture& picture, std::optional<toolkit::Argb> transparent);

}  // namespace web
