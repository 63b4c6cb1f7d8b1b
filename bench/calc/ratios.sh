#!/bin/sh
# Runs calc_bench and prints, from the median of five repetitions, how the field number text
# functions compare with the standard library on the same inputs.
# Usage: ratios.sh [path/to/calc_bench] [more benchmark options]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../../build-bench/bench/calc/calc_bench}
[ $# -gt 0 ] && shift

# One core keeps the timings steady on a busy many-core machine.
pin=""
if command -v taskset >/dev/null 2>&1; then pin="taskset -c 2"; fi

$pin "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json "$@" | python3 -c '
import json, sys

runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"]
medians = {b["run_name"]: b["cpu_time"] for b in runs}
unit = runs[0]["time_unit"] if runs else "ns"

print(f"Median CPU time ({unit} per iteration; one iteration covers the whole input set):")
for name, time in medians.items():
    print(f"  {name:34} {time:10.1f}")

def ratio(mine, reference):
    if mine in medians and reference in medians:
        print(f"  {mine:34} / {reference:24} {medians[mine] / medians[reference]:6.2f}")

for inputs in ("typical", "large"):
    print(f"Ratios, {inputs} inputs:")
    ratio(f"BM_ReadFieldNumber/{inputs}", f"BM_strtod/{inputs}")
    ratio(f"BM_ReadFieldNumber/{inputs}", f"BM_from_chars/{inputs}")
    for decimals in ("1", "0"):
        ratio(f"BM_FormatFieldNumber/{inputs}_{decimals}", f"BM_snprintf/{inputs}")
        ratio(f"BM_FormatFieldNumber/{inputs}_{decimals}", f"BM_to_chars/{inputs}")
'
