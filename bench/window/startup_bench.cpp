// Start-up cost of the program's window against a bare Qt window of the same size with one edit
// box: time from spawning a fresh process to the window's first paint event, and the process's
// peak memory then.
// Usage: startup_bench [runs per window, default 15]
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "child_run.h"
#include "started_windows.h"

namespace {

// The marks in the order a starting window passes them.
constexpr std::array<const char*, 3> MarkNames = {"application", "window", "paint"};
// Matched to MarkNames by index: each phase ends at the mark of the same index.
constexpr std::array<const char*, 3> PhaseNames = {"spawn to application object", "window built",
                                                   "shown to first paint"};

// Takes a copy, so sorting leaves the caller's run order intact, which FirstPaintMedian relies on.
// The values must not be empty. For 3, 1, 10, 2 the result is (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The outer index is the mark and the inner one the run, so equal inner positions belong to the
// same child process.
struct Samples {
  std::array<std::vector<double>, MarkNames.size()> phaseMilliseconds;
  std::array<std::vector<double>, MarkNames.size()> peakKiB;

  // Marks count from the spawn, so each phase is the difference from the mark before: marks at 40,
  // 55 and 90 ms give phases of 40, 15 and 35 ms. A missing mark makes at() throw, which main
  // reports.
  void Add(const ChildMarks& marks) {
    double previous = 0;
    for (size_t i = 0; i < MarkNames.size(); ++i) {
      const Mark& mark = marks.at(MarkNames[i]);
      phaseMilliseconds[i].push_back(mark.millisecondsSinceSpawn - previous);
      peakKiB[i].push_back(static_cast<double>(mark.peakKiB));
      previous = mark.millisecondsSinceSpawn;
    }
  }
  double PhaseMedian(size_t phase) const { return Median(phaseMilliseconds[phase]); }
  double PeakMedian(size_t mark) const { return Median(peakKiB[mark]); }
  // Adds up the phases of each run before taking the median, because medians of phases need not
  // add up to the median total. With runs of 1+5, 2+1 and 3+3 the phase medians sum to 2 + 3 = 5,
  // but the totals 6, 3 and 6 have the median 6.
  double FirstPaintMedian() const {
    std::vector<double> totals(phaseMilliseconds[0].size(), 0.0);
    for (const auto& phase : phaseMilliseconds) {
      std::transform(totals.begin(), totals.end(), phase.begin(), totals.begin(),
                     [](double total, double part) { return total + part; });
    }
    return Median(totals);
  }
};

// `format` must consume exactly one double; it is used once for each window. A ratio above 1 means
// the program needs more than the bare window.
void PrintRow(const char* name, double program, double bare, const char* format) {
  std::printf("  %-30s", name);
  std::printf(format, program);
  std::printf(format, bare);
  std::printf("  %6.2fx\n", program / bare);
}

void PrintReport(const Samples& program, const Samples& bare, int runs) {
  std::printf("Start-up to first paint, on %s, median of %d alternating runs each\n",
              std::getenv("QT_QPA_PLATFORM"), runs);
  std::printf("  %-30s%10s%10s%9s\n", "", "program", "bare", "ratio");
  PrintRow("time to first paint (ms)", program.FirstPaintMedian(), bare.FirstPaintMedian(),
           "%10.1f");
  const size_t paint = MarkNames.size() - 1;
  PrintRow("peak memory (KiB)", program.PeakMedian(paint), bare.PeakMedian(paint), "%10.0f");
  std::printf("Phases (ms)\n");
  for (size_t i = 0; i < PhaseNames.size(); ++i) {
    PrintRow(PhaseNames[i], program.PhaseMedian(i), bare.PhaseMedian(i), "%10.1f");
  }
  std::printf("Peak memory at each mark (KiB)\n");
  for (size_t i = 0; i < MarkNames.size(); ++i) {
    PrintRow(MarkNames[i], program.PeakMedian(i), bare.PeakMedian(i), "%10.0f");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string argument = argc > 1 ? argv[1] : "";
  if (argument == ProgramMode || argument == BareMode) {
    return StartWindow(argument);
  }
  const int runs = argument.empty() ? 15 : std::atoi(argument.c_str());
  if (runs < 1) {
    std::fprintf(stderr, "usage: %s [runs per window]\n", argv[0]);
    return 1;
  }
  // Offscreen unless the run names a platform (bench/window/report.sh runs X11 and Wayland).
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  try {
    // One start of each first, uncounted, so that neither pays alone for a cold file cache.
    RunChild(ProgramMode);
    RunChild(BareMode);
    Samples program;
    Samples bare;
    for (int run = 0; run < runs; ++run) {
      program.Add(RunChild(ProgramMode));
      bare.Add(RunChild(BareMode));
    }
    PrintReport(program, bare, runs);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
