#pragma once

#include <QImage>

#include "toolkit/Xpm.h"

namespace qt {

// A decoded picture stored with the program, as Qt paints it.
QImage ToImage(const toolkit::Picture& picture);

}  // namespace qt
