#include "TApplication.h"

#include <QFont>
#include <QFontDatabase>
#include <QMetaObject>
#include <QWidget>

#include "ClassicLook.h"
#include "HintPolicy.h"
#include "TerminationWatch.h"

namespace {
// QApplication keeps references to these for its whole life.
int argumentCount = 1;
char programName[] = "sightmere";
char* programArguments[] = {programName, nullptr};

constexpr char DesignFont[] = "MS Sans Serif";
// Debian's fonts-wine ships a metric-exact rendition of the design font, outside the system's font
// path. It keeps the design size whatever size is asked for, so on a scaled screen, or without
// it, a sans-serif of close metrics stands in.
constexpr char DesignFontFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr char SubstituteFont[] = "Liberation Sans";
// The classic desktop's message font: 8 points, 11 pixels at 96 pixels per inch.
constexpr int DesignFontPixels = 11;
}  // namespace

TApplication::TApplication()
    : QApplication(argumentCount, programArguments),
      errorReport_(std::make_unique<MessageBoxReport>()) {
  setStyle(new ClassicStyle);
  setPalette(ClassicPalette());
  // Everything, the error box included, speaks in the design font; the form then lays out its
  // controls once, in the font they keep.
  const int fontPixels = FromDesignResolution(DesignFontPixels);
  const bool designResolution = devicePixelRatio() == 1 && fontPixels == DesignFontPixels;
  if (!designResolution ||
      QFontDatabase::addApplicationFont(QString::fromLatin1(DesignFontFile)) < 0) {
    QFont::insertSubstitution(QString::fromLatin1(DesignFont), QString::fromLatin1(SubstituteFont));
  }
  QFont font(QString::fromLatin1(DesignFont));
  font.setPixelSize(fontPixels);
  setFont(font);
  installEventFilter(new HintPolicy(this));
  new TerminationWatch(this);
}

TApplication::~TApplication() = default;

TApplication* TApplication::Instance() { return static_cast<TApplication*>(instance()); }

void TApplication::SetTitle(const QString& title) { setApplicationDisplayName(title); }

int TApplication::Run(QWidget& mainWindow) {
  mainWindow.show();
  mainWindow.activateWindow();
  return exec();
}

void TApplication::HandleException(const std::exception& exception) {
  const QString message = QString::fromUtf8(exception.what()) + QLatin1Char('.');
  QMetaObject::invokeMethod(
      this, [this, message] { errorReport_->Show(message); }, Qt::QueuedConnection);
}

void TApplication::SetErrorReport(std::unique_ptr<ErrorReport> report) {
  errorReport_ = std::move(report);
}
