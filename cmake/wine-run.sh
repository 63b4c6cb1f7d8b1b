#!/bin/sh
# Runs a Windows program under Wine, in the Wine prefix named by WINEPREFIX, which the build
# keeps for itself (scripts/windows.sh sets it up); the user's own ~/.wine is never touched.
if [ -z "${WINEPREFIX:-}" ]; then
  echo "wine-run.sh: WINEPREFIX must name the build's own Wine prefix" >&2
  exit 2
fi
export WINEDEBUG="${WINEDEBUG:--all}"
exec wine "$@"
