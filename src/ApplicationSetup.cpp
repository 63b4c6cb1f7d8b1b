/*
 * Sets the application object's identity before main constructs the form on it; the icon is loaded
 * from an embedded Qt resource.
 */
#include "ApplicationSetup.h"

#include <QIcon>

#include "BuildConfig.h"
#include "Picture.h"
#include "TApplication.h"

void SetUpApplication(TApplication& application) {
  application.setApplicationName(QStringLiteral("Sightmere"));
  application.setApplicationVersion(QString::fromLatin1(ApplicationVersion));
  application.setWindowIcon(QIcon(LoadPicture(QStringLiteral(":/mainicon.xpm"))));
  application.SetTitle(QStringLiteral("Sightmere"));
}
