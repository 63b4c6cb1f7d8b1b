#!/usr/bin/env bash
# Runs a command on display servers of its own, which end with it:
#   on-display.sh x11 COMMAND...            a Qt program on X11 (Xvfb)
#   on-display.sh wayland SCALE COMMAND...  a Qt program on Wayland (weston), output scale SCALE
# Nothing of the user's display is used. Weston runs on its X11 back end, inside an Xvfb of its
# own: its headless back end offers no seat, so no window could take the keyboard focus or use
# the clipboard there. The servers are ended by pid, whatever the command's outcome, and the
# command's exit code is this script's.
set -euo pipefail
kind=${1:?usage: on-display.sh x11|wayland [SCALE] COMMAND...}
shift
scale=1
if [ "$kind" = wayland ]; then
  scale=${1:?usage: on-display.sh wayland SCALE COMMAND...}
  shift
fi
[ $# -gt 0 ] || { echo "on-display.sh: no command" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sightmere-display.XXXXXX")
servers=()
stop_servers() {
  local pid
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${servers[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop_servers EXIT

# wait_for FILE WHAT LOG: waits up to 20 s for FILE to exist and hold something.
wait_for() {
  local tries=200
  until [ -s "$1" ] || [ -S "$1" ]; do
    tries=$((tries - 1))
    if [ "$tries" -eq 0 ]; then
      echo "on-display.sh: $2 did not start; its log:" >&2
      cat "$3" >&2
      exit 1
    fi
    sleep 0.1
  done
}

# The X server picks a free display number and writes it to the file.
Xvfb -displayfd 3 -screen 0 2560x1920x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
servers+=($!)
wait_for "$work/display" Xvfb "$work/xvfb.log"
display=:$(cat "$work/display")

mkdir -m 700 "$work/runtime"
case $kind in
  x11)
    export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
    ;;
  wayland)
    # No panel and no animation, so that windows show at once on a plain background; --debug
    # lets weston-screenshooter take pictures of the output.
    printf '[shell]\npanel-position=none\nanimation=none\nstartup-animation=none\n%s\n' \
      'background-color=0xff3a6ea5' >"$work/weston.ini"
    width=1200 height=900
    DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime weston --backend=x11-backend.so \
      --socket=wayland-0 --scale="$scale" --width="$width" --height="$height" \
      --use-pixman --config="$work/weston.ini" --idle-time=0 --debug --log="$work/weston.log" \
      </dev/null >/dev/null 2>&1 &
    servers+=($!)
    wait_for "$work/runtime/wayland-0" weston "$work/weston.log"
    # Wayland alone: no X display for the program to fall back on. Weston's own X display and
    # its window's size in X pixels stay at hand for tools that move the pointer and press the
    # keys weston follows.
    unset DISPLAY
    export WESTON_X_DISPLAY=$display WESTON_X_WIDTH=$((width * scale))
    export WESTON_X_HEIGHT=$((height * scale))
    export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
    ;;
  *)
    echo "on-display.sh: unknown display kind $kind (x11 or wayland)" >&2
    exit 2
    ;;
esac

# run COMMAND...: runs it, its error output kept to be read afterwards.
run() {
  local status=0
  "$@" 2>"$work/errors" || status=$?
  cat "$work/errors" >&2
  return "$status"
}
status=0
run "$@" || status=$?
# Qt 6.4's Wayland client can abort in libwayland on a race between its event thread and the
# main thread (fixed in later Qt releases). Such a run says nothing of the program: once more.
if [ "$kind" = wayland ] && [ "$status" -eq 134 ] &&
  grep -q "wl_proxy_unref: Assertion" "$work/errors"; then
  echo "on-display.sh: Qt's Wayland client aborted in libwayland (a race of Qt 6.4's); again" >&2
  status=0
  run "$@" || status=$?
fi
exit "$status"
