// Writes the application icon for the desktop's icon theme, crisp at every size (the rule is
// icon::Rendition): icon_renditions <output dir> <size>...
#include <QImage>
#include <QString>
#include <cstdio>
#include <optional>

#include "res/IconRendition.h"
#include "toolkit/Pictures.h"

namespace {

// Format_RGB32 has no transparency, so the alpha of the picture's pixels is dropped and the icon
// comes out opaque.
QImage ToImage(const toolkit::Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      image.setPixel(x, y, picture.At(x, y));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <output dir> <size>...\n", argv[0]);
    return 2;
  }
  const toolkit::Picture& icon = toolkit::StoredPicture("mainicon");
  // Stops at the first size that fails; images written before it stay on disk.
  for (int i = 2; i < argc; ++i) {
    // Text that is not a number becomes 0, which Rendition refuses like any other unsupported
    // size.
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    const std::optional<toolkit::Picture> rendition = icon::Rendition(icon, size);
    if (!rendition) {
      std::fprintf(stderr, "no crisp rendition at size %s\n", argv[i]);
      return 1;
    }
    // arg() applies to the literal alone, so a "%1" in the directory name is left as it is. Size
    // 48 gives "/sightmere-48.png".
    const QString path =
        QString::fromLocal8Bit(argv[1]) + QStringLiteral("/sightmere-%1.png").arg(size);
    if (!ToImage(*rendition).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
