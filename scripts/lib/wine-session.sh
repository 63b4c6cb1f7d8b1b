# The Wine session of the Windows build, sourced by the scripts that run its programs.
# wine_session BUILD_DIR: Wine runs quietly in the build's own prefix (never ~/.wine), no menu
# entries or file associations of the prefix leak into the desktop, and the prefix's Wine server
# ends when the sourcing script ends, so nothing started outlives it.
wine_session() {
  WINE_SESSION_BUILD=$1
  export WINEPREFIX="$WINE_SESSION_BUILD/wine"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="winemenubuilder.exe=d"
  trap 'wineserver -k 2>/dev/null || true' EXIT
}

# in_x_server COMMAND...: runs the command in an X server of its own at the design resolution of
# 96 pixels per inch, whose screen is also kept as the file BUILD_DIR/Xvfb_screen0. Wine's own
# processes end inside the X server's session, not after it, when they would lose their display.
in_x_server() {
  xvfb-run --auto-servernum \
    --server-args="-screen 0 1024x768x24 -dpi 96 -fbdir $WINE_SESSION_BUILD" \
    bash -c '"$@" && status=0 || status=$?; wineserver --kill; exit $status' in_x_server "$@"
}
