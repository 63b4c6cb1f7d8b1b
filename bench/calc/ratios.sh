#!/usr/bin/env bash
# Runs calc_bench_x87 and calc_bench_portable, and prints, from the median of five repetitions,
# how the field number text functions of each core compare with the standard library on the same
# inputs, and the portable core against the x87 one.
# Usage: ratios.sh [build/bench/calc] [more benchmark options]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
SIGHTMERE_ROOT=$(cd "$here/../.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"
ensure_packages python3
benches=${1:-$here/../../build/test/bench/calc}
[ $# -gt 0 ] && shift
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
. "$here/../one_core.sh"

for core in x87 portable; do
  [ -x "$benches/calc_bench_$core" ] || continue
  $pin "$benches/calc_bench_$core" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json "$@" >"$results/$core.json"
done

python3 - "$results" <<'REPORT'
import json, os, sys

medians = {}
unit = "ns"
for core in ("x87", "portable"):
    path = os.path.join(sys.argv[1], core + ".json")
    if not os.path.exists(path):
        continue
    with open(path) as results:
        runs = [b for b in json.load(results)["benchmarks"] if b.get("aggregate_name") == "median"]
    medians[core] = {b["run_name"]: b["cpu_time"] for b in runs}
    unit = runs[0]["time_unit"] if runs else unit

print(f"Median CPU time ({unit} per iteration; one iteration covers the whole input set):")
for core, times in medians.items():
    for name, time in times.items():
        print(f"  {core:8} {name:34} {time:10.1f}")

def ratio(label, mine, reference):
    if mine is not None and reference is not None:
        print(f"  {label:68} {mine / reference:6.2f}")

for core, times in medians.items():
    for inputs in ("typical", "large"):
        print(f"Ratios, {core} core, {inputs} inputs:")
        def pair(mine, reference):
            ratio(f"{mine} / {reference}", times.get(mine), times.get(reference))
        pair(f"BM_ReadFieldNumber/{inputs}", f"BM_strtod/{inputs}")
        pair(f"BM_ReadFieldNumber/{inputs}", f"BM_from_chars/{inputs}")
        for decimals in ("1", "0"):
            pair(f"BM_FormatFieldNumber/{inputs}_{decimals}", f"BM_snprintf/{inputs}")
            pair(f"BM_FormatFieldNumber/{inputs}_{decimals}", f"BM_to_chars/{inputs}")

if len(medians) == 2:
    print("Ratios, portable core / x87 core:")
    for name in medians["portable"]:
        if name.startswith(("BM_ReadFieldNumber", "BM_FormatFieldNumber", "BM_Extended")):
            ratio(name, medians["portable"].get(name), medians["x87"].get(name))
REPORT
