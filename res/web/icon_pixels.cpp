// Writes the application icon enlarged by a whole factor, each pixel a square block, as a PAM
// image (RGB_ALPHA) on the standard output; png.py turns it into the page's PNG icons.
#include <cstdio>
#include <cstdlib>

#include "toolkit/Pictures.h"

int main(int argc, char** argv) {
  const int factor = argc == 2 ? std::atoi(argv[1]) : 0;
  if (factor < 1) {
    std::fprintf(stderr, "usage: icon_pixels FACTOR\n");
    return 2;
  }
  const toolkit::Picture& icon = toolkit::StoredPicture("mainicon");
  std::printf("P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
              icon.width * factor, icon.height * factor);
  for (int y = 0; y < icon.height * factor; ++y) {
    for (int x = 0; x < icon.width * factor; ++x) {
      const toolkit::Argb pixel = icon.At(x / factor, y / factor);
      std::putchar(static_cast<int>((pixel >> 16) & 0xFF));
      std::putchar(static_cast<int>((pixel >> 8) & 0xFF));
      std::putchar(static_cast<int>(pixel & 0xFF));
      std::putchar(static_cast<int>(pixel >> 24));
    }
  }
  return 0;
}
