// One keystroke in the observer's height field through all the writes that depend on it, on the
// offscreen platform and without painting. Keystrokes alternate between typing a 0 after "10" and
// deleting it again, so every one changes the height and recomputes the distance and the total.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdint>

#include "frame_share_reporter.h"
#include "toolkit/qt/Application.h"
#include "toolkit/qt/Edit.h"
#include "window/ApplicationSetup.h"
#include "window/Visibilite.h"

namespace {

// Repaints are left queued inside the timed loop and run, untimed, after this many keystrokes.
constexpr std::int64_t KeystrokesBetweenEvents = 64;

void BM_Altitude1Keystroke(benchmark::State& state) {
  TForm1 form1(*qt::Application::Instance());
  Form1 = &form1;
  QWidget& window = dynamic_cast<QWidget&>(form1.Form());
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window was never exposed");
    return;
  }
  qt::Edit* const field = window.findChild<qt::Edit*>(QStringLiteral("Altitude1"));
  qt::Edit* const distance = window.findChild<qt::Edit*>(QStringLiteral("Distance1"));
  // The initial "0" is selected, so the first key replaces it.
  QTest::keyClicks(field, QStringLiteral("10"));
  QCoreApplication::processEvents();
  if (field->text() != QStringLiteral("10") || distance->text() != QStringLiteral("11.3")) {
    state.SkipWithError("typing into Altitude1 did not recompute Distance1");
    return;
  }

  bool typeDigit = true;
  std::int64_t sinceEvents = 0;
  for (auto _ : state) {
    QTest::keyClick(field, typeDigit ? Qt::Key_0 : Qt::Key_Backspace);
    typeDigit = !typeDigit;
    if (++sinceEvents == KeystrokesBetweenEvents) {
      state.PauseTiming();
      QCoreApplication::processEvents();
      sinceEvents = 0;
      state.ResumeTiming();
    }
  }

  // The last keystroke must have been computed like every other.
  const QString expected = typeDigit ? QStringLiteral("11.3") : QStringLiteral("35.7");
  if (distance->text() != expected) {
    state.SkipWithError("a keystroke was not recomputed");
  }
}
BENCHMARK(BM_Altitude1Keystroke);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qt::Application application;
  SetUpApplication(application);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  FrameShareReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
