#include "started_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "startup_marks.h"
#include "toolkit/Controls.h"
#include "toolkit/qt/Application.h"
#include "window/ApplicationSetup.h"
#include "window/Visibilite.h"
#include "window/VisibiliteForm.h"

namespace {

// The program's own start-up sequence, with the marks in between.
int StartProgramWindow() {
  qt::Application application;
  SetUpApplication(application);
  ReportMark("application");
  TForm1 window(application);
  Form1 = &window;
  ReportMark("window");
  const FirstPaintProbe probe(dynamic_cast<QWidget&>(window.Form()));
  return application.Run().value_or(0);
}

// The least a Qt program does that shows a window of the program's size with one edit box
// holding the fields' "0": both pay for the same pixels and for drawing text.
int StartBareWindow() {
  int argumentCount = 1;
  char programName[] = "bare";
  char* arguments[] = {programName, nullptr};
  QApplication application(argumentCount, arguments);
  ReportMark("application");
  QWidget window;
  const toolkit::FormDescription form = VisibiliteForm({});
  window.resize(toolkit::ClientWidth(form), toolkit::ClientHeight(form));
  new QLineEdit(QStringLiteral("0"), &window);
  ReportMark("window");
  const FirstPaintProbe probe(window);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}

}  // namespace

int StartWindow(std::string_view mode) {
  if (mode == ProgramMode) {
    return StartProgramWindow();
  }
  if (mode == BareMode) {
    return StartBareWindow();
  }
  return 1;
}
