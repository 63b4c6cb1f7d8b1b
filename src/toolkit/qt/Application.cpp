#include "toolkit/qt/Application.h"

#include <QDesktopServices>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaObject>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include "config/BuildConfig.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/ClassicLook.h"
#include "toolkit/qt/Form.h"
#include "toolkit/qt/HintPolicy.h"
#include "toolkit/qt/Picture.h"
#include "toolkit/qt/TerminationWatch.h"
#include "toolkit/qt/Text.h"

namespace qt {

namespace {
// QApplication keeps references to these for its whole life.
int argumentCount = 1;
char programName[] = "sightmere";
char* programArguments[] = {programName, nullptr};

constexpr char DesignFont[] = "MS Sans Serif";
// Debian's fonts-wine ships a metric-exact rendition of the design font, outside the system's font
// path, in the data folders. It keeps the design size whatever size is asked for, so on a scaled
// screen, or without it, a sans-serif of close metrics stands in.
constexpr char DesignFontFile[] = "wine/fonts/ms_sans_serif.ttf";
constexpr char SubstituteFont[] = "Liberation Sans";
// The classic desktop's message font: 8 points, 11 pixels at 96 pixels per inch.
constexpr int DesignFontPixels = 11;
bool LoadDesignFont() {
  const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                              QString::fromLatin1(DesignFontFile));
  return !file.isEmpty() && QFontDatabase::addApplicationFont(file) >= 0;
}

}  // namespace

Application::Application()
    : QApplication(argumentCount, programArguments),
      errorReport_(std::make_unique<MessageBoxReport>()) {
  setStyle(new ClassicStyle);
  setPalette(ClassicPalette());
  // Everything, the error box included, speaks in the design font; the form then lays out its
  // controls once, in the font they keep.
  const int fontPixels = FromDesignResolution(DesignFontPixels);
  const bool designResolution = devicePixelRatio() == 1 && fontPixels == DesignFontPixels;
  if (!designResolution || !LoadDesignFont()) {
    QFont::insertSubstitution(QString::fromLatin1(DesignFont), QString::fromLatin1(SubstituteFont));
  }
  setFont(AtDesignWidth(QFont(QString::fromLatin1(DesignFont)), fontPixels));
  installEventFilter(new HintPolicy(this));
  InstallAccessibleActions();
  setApplicationVersion(QString::fromLatin1(ApplicationVersion));
  setWindowIcon(QIcon(LoadPicture(QStringLiteral(":/mainicon.xpm"))));
  new TerminationWatch(this);
}

Application::~Application() = default;

Application* Application::Instance() { return static_cast<Application*>(instance()); }

void Application::SetStandardTextLanguage(std::string_view language) {
  removeTranslator(&standardTexts_);
  if (standardTexts_.load(QLocale(FromUtf8(language)), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&standardTexts_);
  }
}

void Application::SetTitle(std::string_view title) {
  setApplicationName(FromUtf8(title));
  setApplicationDisplayName(FromUtf8(title));
}

std::unique_ptr<toolkit::TForm> Application::CreateForm(
    const toolkit::FormDescription& description) {
  auto form = std::make_unique<Form>(description);
  if (mainForm_.isNull()) {
    mainForm_ = form.get();
  }
  return form;
}

int Application::Run() {
  if (mainForm_) {
    mainForm_->show();
    mainForm_->activateWindow();
  }
  return exec();
}

void Application::OpenAddress(std::string_view address) {
  QDesktopServices::openUrl(QUrl::fromUserInput(FromUtf8(address)));
}

void Application::HandleException(const std::exception& exception) {
  const QString message = QString::fromUtf8(exception.what()) + QLatin1Char('.');
  QMetaObject::invokeMethod(
      this, [this, message] { errorReport_->Show(message); }, Qt::QueuedConnection);
}

void Application::SetErrorReport(std::unique_ptr<ErrorReport> report) {
  errorReport_ = std::move(report);
}

}  // namespace qt

std::unique_ptr<toolkit::TApplication> toolkit::CreateApplication() {
  return std::make_unique<qt::Application>();
}
