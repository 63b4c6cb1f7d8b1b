#!/usr/bin/env bash
# Start-up of the Windows program under Wine on Xvfb against a minimal Win32 window (one window,
# one edit box), both started the same way by one timer in the same run, and the executables'
# sizes, as lines for the README. Builds nothing: run scripts/windows.sh first.
# Usage: startup.sh [build dir, default build-windows] [starts per program, default 41]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
runs=${2:-41}
. "$root/scripts/lib/wine-session.sh"
wine_session "$build"

program=$build/Sightmere.exe
reference=$build/minimal_window.exe
medians=$(in_x_server wine "$build/startup_timer.exe" "$runs" \
  "$(winepath -w "$program")" "$(winepath -w "$reference")" | tr -d '\r')
program_ms=$(printf '%s\n' "$medians" | sed -n 1p | cut -d' ' -f1)
reference_ms=$(printf '%s\n' "$medians" | sed -n 2p | cut -d' ' -f1)

size() { stat -c %s "$1"; }
echo "Start-up to a shown window under Wine, median of $runs starts each:"
awk -v p="$program_ms" -v r="$reference_ms" \
  'BEGIN { printf "- Sightmere.exe %.1f ms, minimal window %.1f ms, ratio %.2f\n", p, r, p / r }'
echo "Executable sizes:"
awk -v p="$(size "$program")" -v r="$(size "$reference")" \
  'BEGIN { printf "- Sightmere.exe %d bytes (%.0f KiB), minimal window %d bytes (%.0f KiB)\n",
           p, p / 1024, r, r / 1024 }'
