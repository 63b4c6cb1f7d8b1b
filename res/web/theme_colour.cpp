// Writes the page's theme colour, with which the browser paints its own bars and the installed
// page's splash screen: the classic button face, as a CMake script that sets PAGE_THEME_COLOUR,
// for the page's HTML and its manifest. theme_colour FILE
#include <cstdio>
#include <string>

#include "toolkit/web/Palette.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: theme_colour FILE\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 2;
  }
  const std::string script = "set(PAGE_THEME_COLOUR \"" + web::Hex(toolkit::ButtonFace) + "\")\n";
  const bool written = std::fwrite(script.data(), 1, script.size(), file) == script.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
