#!/usr/bin/env bash
# weston-screenshot.sh PROGRAM PNG FACE: run under on-display.sh wayland; starts PROGRAM, types
# 100 into its first field through weston's seat, as a user would, and saves the window as the
# compositor shows it, with its title bar, into PNG. FACE: the window's face colour, as
# hexadecimal digits.
set -euo pipefail
usage="usage: weston-screenshot.sh PROGRAM PNG FACE"
program=${1:?$usage}
png=$(realpath -m "${2:?$usage}")
face=${3:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
shots=$(mktemp -d)
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$shots"' EXIT
sleep 1
# Weston takes its keys from its X window, under the pointer: the output's far corner.
DISPLAY=$WESTON_X_DISPLAY xdotool mousemove "$((WESTON_X_WIDTH - 1))" "$((WESTON_X_HEIGHT - 1))"
sleep 0.2
DISPLAY=$WESTON_X_DISPLAY xdotool type 100
sleep 0.5
(cd "$shots" && weston-screenshooter)
screen=$(ls "$shots"/wayland-screenshot-*.png)
# The window's box: its face colour, which neither the background nor the pointer has.
read -r left top width height < <(pngtopnm "$screen" | python3 "$here/window-box.py" "$face")
pngtopnm "$screen" | pamcut -left "$left" -top "$top" -width "$width" -height "$height" |
  pnmtopng >"$png"
