/*
 * Prints the library's usual console table, then restates each median as microseconds and as a
 * percentage of a 60 Hz frame.
 */
#include "frame_share_reporter.h"

#include <unistd.h>

#include <cstdio>

namespace {
constexpr double FrameMicroseconds = 1e6 / 60;
}

FrameShareReporter::FrameShareReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

void FrameShareReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.aggregate_name != "median") {
      continue;
    }
    // The multiplier is units per second: 2 ms gives 2 / 1e3 * 1e6 = 2000 us.
    const double microseconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
    std::printf("%s: %.2f us per keystroke, %.3f%% of a 60 Hz frame (16.667 ms)\n",
                run.benchmark_name().c_str(), microseconds, 100 * microseconds / FrameMicroseconds);
  }
}
