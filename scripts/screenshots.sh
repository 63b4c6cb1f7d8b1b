#!/usr/bin/env bash
# Renders the pictures of the window in docs/ from an existing test build in build/test (run
# scripts/test.sh first): French and English at normal and double scale, and the window as weston
# shows it at output scales 1 and 2.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/packages.sh"
ensure_packages xdotool netpbm python3
tool="$root/build/test/tests/window/qt/window_screenshots"
# The design's button face (design_button_face), which finds the window on weston's screen.
cmake --build "$root/build/test" --target design_file
. "$root/build/test/design.sh"
QT_QPA_PLATFORM=offscreen "$tool" "$root/docs"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$tool" "$root/docs" -2x
for shot in 1:window-wayland 2:window-wayland-2x; do
  bash "$root/scripts/lib/on-display.sh" wayland "${shot%%:*}" \
    bash "$root/scripts/lib/weston-screenshot.sh" "$root/build/test/src/main/sightmere" \
    "$root/docs/${shot#*:}.png" "$design_button_face"
done
