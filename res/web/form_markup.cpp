// Writes the form's markup, as the page's HTML holds it before the module runs, into a file:
// the window unit's form description through the web toolkit's markup writer, the same code
// whose element names the module takes the markup over by, with what the window unit tells
// screen readers of each control when it starts, recorded from the window itself.
#include <cstdio>

#include "recording_toolkit.h"
#include "toolkit/web/Markup.h"
#include "window/Visibilite.h"
#include "window/VisibiliteForm.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: form_markup FILE\n");
    return 2;
  }
  // A file of the machine's, not the standard output, which node would take for text.
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 2;
  }
  RecordingApplication application;
  const TForm1 window(application);
  const std::string html = web::Html(web::FormMarkup(VisibiliteForm({}), application.Texts()));
  const bool written = std::fwrite(html.data(), 1, html.size(), file) == html.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
