/*
 * Sets up Qt's application object and joins it to the toolkit's own interface. The constructor
 * installs style, palette, key filter and accessibility before a form exists; the first CreateForm
 * call then fixes the application font and remembers its form as the main one, which Run shows
 * before entering the event loop. Exceptions passed to HandleException go into a queue that is
 * emptied from that same loop, through whichever error report is set at that moment.
 */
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
#include "toolkit/FormLayout.h"
#include "toolkit/Pictures.h"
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

// Debian's fonts-wine ships a metric-exact rendition of the classic desktop's font, outside the
// system's font path, in the data folders. It keeps its design size whatever size is asked for,
// so on a scaled screen, or without it, a sans-serif of close metrics stands in.
constexpr char DesignFontFile[] = "wine/fonts/ms_sans_serif.ttf";
constexpr char SubstituteFont[] = "Liberation Sans";
// False both when no data folder holds the file and when Qt cannot load it: addApplicationFont
// returns -1 on failure and ids from 0 otherwise.
bool LoadDesignFont() {
  const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                              QString::fromLatin1(DesignFontFile));
  return !file.isEmpty() && QFontDatabase::addApplicationFont(file) >= 0;
}

}  // namespace

// The lambda looks up errorReport_ each time it runs, so a report set later also shows errors
// already waiting.
Application::Application()
    : QApplication(argumentCount, programArguments),
      errorReport_(std::make_unique<MessageBoxReport>()),
      errors_([this](const std::string& text) { errorReport_->Show(FromUtf8(text)); }) {
  setStyle(new ClassicStyle);
  setPalette(ClassicPalette());
  // Installed on the application object, the filter sees events before the widget they are meant
  // for.
  installEventFilter(new HintPolicy(this));
  InstallAccessibleActions();
  setApplicationVersion(QString::fromLatin1(ApplicationVersion));
  // Wayland's app_id and KDE's window property: how the desktop finds the launcher and icon.
  setDesktopFileName(QString::fromLatin1(DesktopEntryId));
  setWindowIcon(QIcon(QPixmap::fromImage(ToImage(toolkit::StoredPicture("mainicon")))));
  new TerminationWatch(this);
}

Application::~Application() = default;

Application* Application::Instance() { return static_cast<Application*>(instance()); }

// The old translator goes first, so a failed load leaves none installed. For "de", qtbase_de is
// among the names tried.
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
  if (!usesFormFont_) {
    UseFormFont(description);
    usesFormFont_ = true;
  }
  auto form = std::make_unique<Form>(description);
  // The QPointer turns null when its form is destroyed, so the next form created then becomes the
  // main one; the application font is not chosen again.
  if (mainForm_.isNull()) {
    mainForm_ = form.get();
  }
  return form;
}

void Application::UseFormFont(const toolkit::FormDescription& description) {
  const int designPixels = toolkit::FontPixels(description);
  const bool designResolution =
      devicePixelRatio() == 1 && FromDesignResolution(designPixels) == designPixels;
  // The file is not even looked for on a scaled screen. The substitution has to be in place before
  // FormFont measures the font below.
  if (!designResolution || !LoadDesignFont()) {
    QFont::insertSubstitution(FromUtf8(description.fontName), QString::fromLatin1(SubstituteFont));
  }
  setFont(FormFont(description));
}

std::optional<int> Application::Run() {
  // Null if no form was created or it is already gone; the loop is entered all the same.
  if (mainForm_) {
    mainForm_->show();
    mainForm_->activateWindow();
  }
  return exec();
}

void Application::OpenAddress(std::string_view url) {
  QDesktopServices::openUrl(QUrl(FromUtf8(url)));
}

void Application::HandleException(const std::exception& exception) {
  errors_.Add(exception);
  // Queued, the call waits for the event loop even on this thread; a direct call would open the
  // box inside the handler that failed.
  QMetaObject::invokeMethod(
      this, [this] { errors_.ShowQueued(); }, Qt::QueuedConnection);
}

// The previous report is destroyed here. The new one must not be null, as it is called unchecked.
void Application::SetErrorReport(std::unique_ptr<ErrorReport> report) {
  errorReport_ = std::move(report);
}

}  // namespace qt

std::unique_ptr<toolkit::TApplication> toolkit::CreateApplication() {
  return std::make_unique<qt::Application>();
}
