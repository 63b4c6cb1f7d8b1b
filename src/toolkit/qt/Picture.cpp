#include "toolkit/qt/Picture.h"

namespace qt {

QImage ToImage(const toolkit::Picture& picture) {
  // The pictures are opaque, and QRgb is the picture's own 0xAARRGGBB.
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      row[x] = picture.At(x, y);
    }
  }
  return image;
}

}  // namespace qt
