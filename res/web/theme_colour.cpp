// Writes the page's theme colour, with which the browser paints its own bars and the installed
// page's splash screen: the classic button face, as a CMake script that sets PAGE_THEME_COLOUR,
// for the page's HTML and its manifest. theme_colour FILE
#include <string>

#include "toolkit/web/Palette.h"
#include "written_file.h"

int main(int argc, char** argv) {
  return WriteTheFileNamed(argc, argv,
                           "set(PAGE_THEME_COLOUR \"" + web::Hex(toolkit::ButtonFace) + "\")\n");
}
