// Saves pictures of the window in both languages into a folder, as the README shows them:
// window_screenshots <output dir> [suffix]
#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <cstdio>

#include "toolkit/qt/Application.h"
#include "window/ApplicationSetup.h"
#include "window/Visibilite.h"

// Exits with 2 on missing arguments, 1 when the window is not exposed or a picture is not saved,
// and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output dir> [suffix]\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  qt::Application application;
  SetUpApplication(application);
  TForm1 form1(application);
  QWidget& window = dynamic_cast<QWidget&>(form1.Form());
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    return 1;
  }
  QTest::keyClicks(window.findChild<QWidget*>(QStringLiteral("Altitude1")), "100");
  const auto save = [&](const char* language) {
    // With the suffix "-x2", the French picture is named window-fr-x2.png.
    const QString path = out.filePath(QStringLiteral("window-%1%2.png").arg(language, suffix));
    return window.grab().save(path);
  };
  // The window starts in French, so this picture comes before the click on the English button.
  bool saved = save("fr");
  QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("BoutonEn")), Qt::LeftButton);
  // Saving comes first in the condition, so the English picture is attempted even if the French
  // one failed.
  saved = save("en") && saved;
  return saved ? 0 : 1;
}
