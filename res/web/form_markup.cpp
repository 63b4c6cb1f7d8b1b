// Writes the form's markup, as the page's HTML holds it before the module runs, into a file:
// the window unit's form description through the web toolkit's markup writer, the same code
// whose element names the module takes the markup over by, with what the window unit tells
// screen readers of each control when it starts, recorded from the window itself.
#include "recording_toolkit.h"
#include "toolkit/web/Markup.h"
#include "window/Visibilite.h"
#include "window/VisibiliteForm.h"
#include "written_file.h"

int main(int argc, char** argv) {
  RecordingApplication application;
  const TForm1 window(application);
  return WriteTheFileNamed(argc, argv,
                           web::Html(web::FormMarkup(VisibiliteForm({}), application.Texts())));
}
