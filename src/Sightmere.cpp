// Sightmere: how far one can see over the curved Earth.
#include <QIcon>

#include "BuildConfig.h"
#include "TApplication.h"
#include "Visibilite.h"

int main() {
  TApplication Application;
  Application.setApplicationName(QStringLiteral("Sightmere"));
  Application.setApplicationVersion(QString::fromLatin1(ApplicationVersion));
  Application.setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm")));
  Application.SetTitle(QStringLiteral("Sightmere"));

  TForm1 window;
  Form1 = &window;
  return Application.Run(window);
}
