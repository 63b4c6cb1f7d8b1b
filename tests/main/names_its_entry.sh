#!/usr/bin/env bash
# names_its_entry.sh PROGRAM ENTRY: starts PROGRAM on the display its environment names (run it
# under scripts/lib/on-display.sh) and passes when its window maps under the names by which a
# desktop matches it to the desktop entry ENTRY: on Wayland the app_id is the entry's id; on X11
# the class of WM_CLASS is the entry's StartupWMClass. Ends the program once seen.
set -euo pipefail
program=${1:?usage: names_its_entry.sh PROGRAM ENTRY}
entry=${2:?usage: names_its_entry.sh PROGRAM ENTRY}
id=$(basename "$entry" .desktop)
log=$(mktemp)
pid=
finish() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -f "$log"
}
trap finish EXIT

# until_true WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds, for at most 30 s.
until_true() {
  local what=$1 tries=300
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || { echo "$program: $what" >&2; exit 1; }
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before: $what" >&2; exit 1; }
    sleep 0.1
  done
}

# The Wayland messages the program sends: the toplevel's app_id, then a buffer committed after
# the compositor's configure, which maps the window.
wayland_mapped() {
  awk '/-> xdg_toplevel@[0-9]+\.set_app_id\(/ { named = 1 }
       named && /-> xdg_surface@[0-9]+\.ack_configure\(/ { configured = 1 }
       configured && /-> wl_surface@[0-9]+\.attach\(wl_buffer@/ { found = 1; exit }
       END { exit !found }' "$log"
}

# x11_window: prints the id of the program's mapped window named "Sightmere" (Qt's hidden client
# leader has the same name).
x11_window() {
  local window
  for window in $(xwininfo -root -tree | awk '$2 == "\"Sightmere\":" { print $1 }'); do
    if xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

case ${QT_QPA_PLATFORM:-} in
  wayland)
    WAYLAND_DEBUG=client "$program" 2>"$log" &
    pid=$!
    until_true "mapped no window on Wayland" wayland_mapped
    app_id=$(sed -n 's/.*-> xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$log" | head -n 1)
    [ "$app_id" = "$id" ] || { echo "app_id \"$app_id\", the entry is $id" >&2; exit 1; }
    echo "the window maps on Wayland with the app_id $app_id"
    ;;
  xcb)
    "$program" >"$log" 2>&1 &
    pid=$!
    until_true "mapped no window on X11" x11_window >/dev/null
    window=$(x11_window)
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
    wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [ -n "$wanted" ] && [ "$class" = "$wanted" ] ||
      { echo "WM_CLASS class \"$class\", the entry's StartupWMClass \"$wanted\"" >&2; exit 1; }
    echo "the window maps on X11 with the WM_CLASS class $class, the entry's StartupWMClass"
    ;;
  *)
    echo "names_its_entry.sh: QT_QPA_PLATFORM must be wayland or xcb (run it under on-display.sh)" >&2
    exit 2
    ;;
esac
