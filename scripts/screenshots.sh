#!/usr/bin/env bash
# Renders the pictures of the window in docs/ (French and English, at normal and double scale)
# from an existing test build in build/test (run scripts/test.sh first).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool="$root/build/test/tests/window/window_screenshots"
export QT_QPA_PLATFORM=offscreen
"$tool" "$root/docs"
QT_SCALE_FACTOR=2 "$tool" "$root/docs" -2x
