#pragma once

#include <benchmark/benchmark.h>

#include <vector>

// The console report, followed for each median by the time per iteration as a share of one
// frame at 60 Hz, the budget a keystroke's work has before the user could notice it.
class FrameShareReporter : public benchmark::ConsoleReporter {
 public:
  // Coloured only on a terminal, as the library's own console report is.
  FrameShareReporter();

  void ReportRuns(const std::vector<Run>& reports) override;
};
