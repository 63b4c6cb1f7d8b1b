// Writes the application icon at its own size and enlarged, pixel for pixel, for the desktop's
// icon theme: icon_renditions <output dir> <size>...
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <output dir> <size>...\n", argv[0]);
    return 2;
  }
  const QImage icon(QStringLiteral(":/mainicon.xpm"));
  if (icon.isNull()) {
    std::fprintf(stderr, "the icon resource is missing\n");
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    // Nearest-neighbour keeps the pixel art crisp at whole multiples.
    const QImage rendition = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString path =
        QString::fromLocal8Bit(argv[1]) + QStringLiteral("/sightmere-%1.png").arg(size);
    if (!rendition.save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
