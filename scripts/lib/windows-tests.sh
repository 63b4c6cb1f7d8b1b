#!/usr/bin/env bash
# The Windows tests (the windows preset), and screenshots of the window, run by
# scripts/windows.sh inside its X server: windows-tests.sh BUILD_DIR. The X server keeps its
# screen in BUILD_DIR/Xvfb_screen0.
set -euo pipefail
build=$1
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"

# One Wine server and its services stay up for all the tests (in_x_server ends them), started
# here so that no test's output stays open in them: a server that ends with its last program can
# refuse the next one while it shuts down ("recvmsg: Connection reset by peer").
wineserver --persistent
wineboot </dev/null >/dev/null 2>&1
run_tests windows
# The design's geometry (design_client_width, design_BoutonEn, ...), from the form description.
cmake --build "$build" --target design_file
. "$build/design.sh"

# The window as Wine shows it, frame included: in French with 100 typed into the observer's
# height, then in English after a click on the English flag, into
# BUILD_DIR/window-windows-fr.png and BUILD_DIR/window-windows-en.png.
wine "$build/Sightmere.exe" &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Sightmere$' | head -n 1)
# Shown is not yet painted.
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
screenshot() {
  sleep 0.5
  xwdtopnm "$build/Xvfb_screen0" 2>/dev/null |
    pamcut -left "$X" -top "$Y" -width "$WIDTH" -height "$HEIGHT" |
    pnmtopng >"$build/window-windows-$1.png"
}
# The focus starts in the observer's height with its text selected: the keys replace it.
xdotool windowfocus --sync "$window" type --delay 50 100
screenshot fr
# A click at the English flag's centre in the design's client area; Wine's own frame is as wide
# at the sides as at the bottom.
read -r left top width height <<<"$design_BoutonEn"
border=$(((WIDTH - design_client_width) / 2))
xdotool mousemove --window "$window" $((border + left + width / 2)) \
  $((HEIGHT - border - design_client_height + top + height / 2)) click 1
# The pointer leaves, and its hint with it.
xdotool mousemove 1023 767
screenshot en
xdotool windowfocus --sync "$window" key alt+F4
wait "$program"
echo "Screenshots of the window: $build/window-windows-fr.png, $build/window-windows-en.png"
