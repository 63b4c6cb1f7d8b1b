#!/usr/bin/env bash
# Cross-builds the Windows program into build-windows/ (the windows preset) with Debian's
# MinGW-w64 and runs the Windows tests under Wine, headless on Xvfb, in a Wine prefix of the
# build's own. SIGHTMERE_WERROR=ON makes warnings errors.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL lower the parallelism (default: every core).
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"
. "$SIGHTMERE_ROOT/scripts/lib/googletest.sh"

WINDOWS_PACKAGES="cmake ninja-build make g++-mingw-w64-x86-64-posix wine wine64 fonts-wine
  googletest xvfb xauth xdotool netpbm zip"
ensure_packages $WINDOWS_PACKAGES

build="$SIGHTMERE_ROOT/build-windows"
toolchain="$SIGHTMERE_ROOT/cmake/mingw-w64-x86_64.cmake"
. "$SIGHTMERE_ROOT/scripts/lib/wine-session.sh"
wine_session "$build"

# The Wine prefix, made once; Debian's Wine does not load the fonts of fonts-wine by itself.
# Wine draws the windows' frames itself: there is no window manager on the X server, and one
# would be waited for on every window closed.
prepare_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver --wait
  fi
  cp -u /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

mkdir -p "$build"
prepare_prefix &
prefix_job=$!
build_googletest "$build/googletest" "$toolchain"
configure_and_build windows -DSIGHTMERE_WERROR="${SIGHTMERE_WERROR:-OFF}"
bash "$SIGHTMERE_ROOT/scripts/lib/windows-installer.sh" "$build"
wait "$prefix_job"

# One X server for the whole run; the screenshots are cut from its screen's file.
in_x_server bash "$SIGHTMERE_ROOT/scripts/lib/windows-tests.sh" "$build"
