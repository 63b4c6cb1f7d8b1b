#!/bin/sh
# Runs the two window benchmarks from an existing build and prints the lines for the README:
# start-up medians and ratios against a bare Qt window, and the median cost of one keystroke.
# Builds nothing. Usage: report.sh <build dir> [runs per window for startup_bench]
set -eu

build=${1:?usage: report.sh <build dir> [runs per window]}
runs=${2:-15}
benches=$build/bench/window
. "$(dirname "$0")/../one_core.sh"
where="offscreen${pin:+, pinned to one core}"

startup=$($pin "$benches/startup_bench" "$runs")
keystroke=$($pin "$benches/keystroke_bench" --benchmark_repetitions=9 \
  --benchmark_report_aggregates_only=true)

# Columns of a start-up row: the label's words, then program, bare and ratio.
row() {
  printf '%s\n' "$startup" | awk -v label="$1" -v unit="$2" -v what="$3" '
    index($0, label) { n = NF; printf "- %s: %s %s, bare Qt window %s %s, ratio %s\n",
                       what, $(n - 2), unit, $(n - 1), unit, $n; exit }'
}

echo "Start-up, median of $runs runs each ($where):"
row "time to first paint" ms "Time to first paint"
row "peak memory" KiB "Peak memory at first paint"
echo "Keystroke in Altitude1, median of 9 repetitions:"
printf '%s\n' "$keystroke" | sed -n 's/^BM_Altitude1Keystroke_median: /- /p'
