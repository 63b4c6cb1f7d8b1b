#include "toolkit/qt/Picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace qt {

QPixmap LoadPicture(const QString& path) {
  QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace qt
