// Writes the application icon enlarged by a whole factor, each pixel a square block, as a PAM
// image (RGB_ALPHA) into a file; png.py turns it into the page's PNG icons.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/Pictures.h"
#include "written_file.h"

int main(int argc, char** argv) {
  const int factor = argc == 3 ? std::atoi(argv[1]) : 0;
  if (factor < 1) {
    std::fprintf(stderr, "usage: icon_pixels FACTOR FILE\n");
    return 2;
  }
  const toolkit::Picture& icon = toolkit::StoredPicture("mainicon");
  const int width = icon.width * factor;
  const int height = icon.height * factor;
  std::string image = "P7\nWIDTH " + std::to_string(width) + "\nHEIGHT " + std::to_string(height) +
                      "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const toolkit::Argb pixel = icon.At(x / factor, y / factor);
      for (const int shift : {16, 8, 0, 24}) {
        image.push_back(static_cast<char>((pixel >> shift) & 0xFF));
      }
    }
  }
  return WriteFile(argv[2], image);
}
