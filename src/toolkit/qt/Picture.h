#pragma once

#include <QPixmap>
#include <QString>

namespace qt {

// Reads a picture stored with the program. The format is taken from the name's suffix, so no
// image plugin is loaded to guess it (that alone would cost a noticeable part of start-up).
QPixmap LoadPicture(const QString& path);

}  // namespace qt
