#!/usr/bin/env bash
# starts_and_stays_up.sh PROGRAM COMMAND...: runs COMMAND, which (builds and) starts PROGRAM.
# Passes when PROGRAM comes up, on an X display (DISPLAY set) with its window "Sightmere"
# mapped, and is still running three seconds later; then ends it with SIGTERM, as a session's
# end does, and expects COMMAND to end with status 0.
set -euo pipefail
program=$(realpath -m "$1")
shift

# running: prints the id of a process running PROGRAM, if any.
running() {
  local exe
  for exe in /proc/[0-9]*/exe; do
    if [ "$(readlink "$exe" 2>/dev/null)" = "$program" ]; then
      exe=${exe#/proc/}
      echo "${exe%/exe}"
      return 0
    fi
  done
  return 1
}

"$@" &
launcher=$!
until pid=$(running); do
  kill -0 "$launcher" 2>/dev/null || { echo "$program never started" >&2; exit 1; }
  sleep 0.5
done
if [ -n "${DISPLAY:-}" ]; then
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name '^Sightmere$' |
    head -n 1) || { echo "$program showed no window" >&2; exit 1; }
  echo "$program shows its window $window"
fi
sleep 3
kill -0 "$pid" 2>/dev/null || { echo "$program ended on its own" >&2; exit 1; }
echo "$program is up; ending it"
kill -TERM "$pid"
status=0
wait "$launcher" || status=$?
[ "$status" -eq 0 ] || { echo "$program ended with status $status" >&2; exit 1; }
