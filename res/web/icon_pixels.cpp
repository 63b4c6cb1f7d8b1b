// Writes the application icon enlarged by a whole factor, each pixel a square block, as a PAM
// image (RGB_ALPHA) into a file; png.py turns it into the page's PNG icons.
#include <cstdio>
#include <cstdlib>

#include "toolkit/Pictures.h"

int main(int argc, char** argv) {
  const int factor = argc == 3 ? std::atoi(argv[1]) : 0;
  if (factor < 1) {
    std::fprintf(stderr, "usage: icon_pixels FACTOR FILE\n");
    return 2;
  }
  // A file of the machine's, not the standard output, which node would take for text.
  std::FILE* file = std::fopen(argv[2], "wb");
  if (file == nullptr) {
    std::perror(argv[2]);
    return 2;
  }
  const toolkit::Picture& icon = toolkit::StoredPicture("mainicon");
  std::fprintf(file, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
               icon.width * factor, icon.height * factor);
  for (int y = 0; y < icon.height * factor; ++y) {
    for (int x = 0; x < icon.width * factor; ++x) {
      const toolkit::Argb pixel = icon.At(x / factor, y / factor);
      std::fputc(static_cast<int>((pixel >> 16) & 0xFF), file);
      std::fputc(static_cast<int>((pixel >> 8) & 0xFF), file);
      std::fputc(static_cast<int>(pixel & 0xFF), file);
      std::fputc(static_cast<int>(pixel >> 24), file);
    }
  }
  return std::fclose(file) == 0 ? 0 : 2;
}
