#include "TApplication.h"

#include <QFont>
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

// The design font is absent on Linux; this one has close metrics and ships with Debian.
constexpr char DesignFont[] = "MS Sans Serif";
constexpr char SubstituteFont[] = "Liberation Sans";
}  // namespace

TApplication::TApplication()
    : QApplication(argumentCount, programArguments),
      errorReport_(std::make_unique<MessageBoxReport>()) {
  setStyle(new ClassicStyle);
  setPalette(ClassicPalette());
  QFont::insertSubstitution(QString::fromLatin1(DesignFont), QString::fromLatin1(SubstituteFont));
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
