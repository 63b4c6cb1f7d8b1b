// Writes the application icon for the desktop's icon theme, crisp at every size:
// icon_renditions <output dir> <size>...
//
// The icon is 32 x 32 pixel art, so no size is resampled with blending:
// - multiples of 32 enlarge its pixels by a whole factor;
// - multiples of 24 enlarge, by a whole factor, the 24 x 24 square of its own pixels that holds
//   the whole ship (less sky and sea around it, every pixel of the ship kept);
// - 16 is drawn from the 32 pixels, each 2 x 2 block becoming its darkest pixel, so that the
//   ship's one-pixel lines stay black instead of vanishing into the sky.
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdio>
#include <optional>

namespace {

constexpr int IconSize = 32;
// The ship spans columns 6 to 29 and rows 13 to 18 (counted from 1); the square takes those
// columns and rows 5 to 28, 14 rows of sky above 10 of sea.
const QRect ShipSquare(5, 4, 24, 24);
constexpr int SmallSize = 16;

QImage Enlarged(const QImage& pixels, int factor) {
  return pixels.scaled(pixels.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage DarkestOfBlocks(const QImage& icon) {
  const QImage source = icon.convertToFormat(QImage::Format_RGB32);
  const int block = IconSize / SmallSize;
  QImage small(SmallSize, SmallSize, QImage::Format_RGB32);
  for (int y = 0; y < SmallSize; ++y) {
    for (int x = 0; x < SmallSize; ++x) {
      QRgb darkest = source.pixel(x * block, y * block);
      for (int dy = 0; dy < block; ++dy) {
        for (int dx = 0; dx < block; ++dx) {
          const QRgb pixel = source.pixel(x * block + dx, y * block + dy);
          if (qGray(pixel) < qGray(darkest)) darkest = pixel;
        }
      }
      small.setPixel(x, y, darkest);
    }
  }
  return small;
}

std::optional<QImage> Rendition(const QImage& icon, int size) {
  if (size > 0 && size % IconSize == 0) return Enlarged(icon, size / IconSize);
  if (size > 0 && size % ShipSquare.width() == 0) {
    return Enlarged(icon.copy(ShipSquare), size / ShipSquare.width());
  }
  if (size == SmallSize) return DarkestOfBlocks(icon);
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <output dir> <size>...\n", argv[0]);
    return 2;
  }
  const QImage icon(QStringLiteral(":/mainicon.xpm"));
  if (icon.size() != QSize(IconSize, IconSize)) {
    std::fprintf(stderr, "the icon resource is missing or not %d x %d\n", IconSize, IconSize);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    const std::optional<QImage> rendition = Rendition(icon, size);
    if (!rendition) {
      std::fprintf(stderr, "no crisp rendition at size %s\n", argv[i]);
      return 1;
    }
    const QString path =
        QString::fromLocal8Bit(argv[1]) + QStringLiteral("/sightmere-%1.png").arg(size);
    if (!rendition->save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
