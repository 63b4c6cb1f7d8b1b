// Writes what the scripts that look at the running program need of the design, from the window's
// form description and the classic colours, as shell assignments: the client area's size
// (design_client_width, design_client_height), each control's rectangle in it as "LEFT TOP WIDTH
// HEIGHT" (design_BoutonEn, ...) and the button face's colour as hexadecimal digits
// (design_button_face). design_file FILE
#include <cstdio>

#include "toolkit/ClassicColours.h"
#include "window/VisibiliteForm.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: design_file FILE\n");
    return 2;
  }
  // Opened as bytes: a Windows program's text files would end their lines in "\r\n".
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 2;
  }
  const toolkit::FormDescription form = VisibiliteForm({});
  constexpr toolkit::Rgb Face = toolkit::ButtonFace;
  bool written = std::fprintf(file,
                              "design_client_width=%d\ndesign_client_height=%d\n"
                              "design_button_face=%02x%02x%02x\n",
                              toolkit::ClientWidth(form), toolkit::ClientHeight(form), Face.red,
                              Face.green, Face.blue) > 0;
  for (const toolkit::ControlDescription& control : form.controls) {
    written = written && std::fprintf(file, "design_%s=\"%d %d %d %d\"\n", control.name.c_str(),
                                      control.left, control.top, control.width, control.height) > 0;
  }
  return std::fclose(file) == 0 && written ? 0 : 1;
}
