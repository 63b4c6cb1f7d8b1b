#!/usr/bin/env bash
# windows_screenshots.sh BUILD_DIR: the two screenshots of scripts/windows.sh show what the
# README says they show. From the French picture to the English one (after a click on the
# English flag) every caption changes and the numbers and the bottom line stay; and the captions
# of each are, pixel for pixel, those of the reviewed pictures in docs/. The observer's height
# is left out everywhere: its caret blinks.
set -euo pipefail
build=${1:?usage: windows_screenshots.sh BUILD_DIR}
docs=$(cd "$(dirname "$0")/../docs" && pwd)

# The design's geometry, which scripts/windows.sh wrote from the form description
# (design_client_width, design_Distance1, ...).
. "$build/design.sh"

# Rectangles of the design's client area: left, top, width, height. The captions' rows, then the
# fields with numbers and the bottom line.
captions=("160 4 200 20" "0 34 166 28" "0 66 166 28" "0 98 214 30")
invariants=("$design_Distance1" "$design_Altitude2" "$design_Distance2" "$design_Distance3"
  "0 132 $design_client_width 20")

# region PICTURE "LEFT TOP WIDTH HEIGHT": the pixels of a rectangle of the client area; Wine's
# frame is as wide at the sides as at the bottom.
region() {
  local size width height border
  size=$(pngtopam "$1" | pamfile -size)
  read -r width height <<<"$size"
  border=$(((width - design_client_width) / 2))
  read -r left top w h <<<"$2"
  pngtopam "$1" | pamcut -left $((border + left)) \
    -top $((height - border - design_client_height + top)) \
    -width "$w" -height "$h" | md5sum
}

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}
fr=$build/window-windows-fr.png
en=$build/window-windows-en.png
for rectangle in "${captions[@]}"; do
  [ "$(region "$fr" "$rectangle")" != "$(region "$en" "$rectangle")" ] ||
    fail "the caption at $rectangle is the same in French and in English"
  for language in fr en; do
    [ "$(region "$build/window-windows-$language.png" "$rectangle")" = \
      "$(region "$docs/window-windows-$language.png" "$rectangle")" ] ||
      fail "the caption at $rectangle differs from docs/window-windows-$language.png"
  done
done
for rectangle in "${invariants[@]}"; do
  [ "$(region "$fr" "$rectangle")" = "$(region "$en" "$rectangle")" ] ||
    fail "the language switch changed the picture at $rectangle"
done
if [ "$failures" -gt 0 ]; then
  echo "If the window is meant to look different now, copy $build/window-windows-*.png to docs/" >&2
  exit 1
fi
echo "the screenshots show the French captions, then the English ones, and the same numbers"
