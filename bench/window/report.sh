#!/bin/sh
# Runs the two window benchmarks from an existing build and prints the lines for the README:
# start-up medians and ratios against a bare Qt window, offscreen, on X11 and on Wayland (display
# servers of the run's own), and the median cost of one keystroke. Builds nothing.
# Usage: report.sh <build dir> [runs per window for startup_bench]
set -eu

build=${1:?usage: report.sh <build dir> [runs per window]}
runs=${2:-15}
benches=$build/bench/window
here=$(dirname "$0")
on_display="bash $here/../../scripts/lib/on-display.sh"
. "$here/../one_core.sh"
pinned="${pin:+, pinned to one core}"

# Columns of a start-up row: the label's words, then program, bare and ratio.
row() {
  printf '%s\n' "$2" | awk -v label="$1" -v unit="$3" -v what="$4" '
    index($0, label) { n = NF; printf "- %s: %s %s, bare Qt window %s %s, ratio %s\n",
                       what, $(n - 2), unit, $(n - 1), unit, $n; exit }'
}

# startup PLATFORM RUNNER...: the start-up lines of one platform, the benchmark run under RUNNER.
startup() {
  platform=$1
  shift
  figures=$("$@" $pin "$benches/startup_bench" "$runs")
  echo "Start-up on $platform, median of $runs runs each$pinned:"
  row "time to first paint" "$figures" ms "Time to first paint"
  row "peak memory" "$figures" KiB "Peak memory at first paint"
}

startup offscreen env QT_QPA_PLATFORM=offscreen
startup X11 $on_display x11
startup Wayland $on_display wayland 1

keystroke=$($pin "$benches/keystroke_bench" --benchmark_repetitions=9 \
  --benchmark_report_aggregates_only=true)
echo "Keystroke in Altitude1, median of 9 repetitions:"
printf '%s\n' "$keystroke" | sed -n 's/^BM_Altitude1Keystroke_median: /- /p'
