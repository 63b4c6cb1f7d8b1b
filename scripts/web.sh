#!/usr/bin/env bash
# Builds the web page with Debian's emscripten into build-web/ (the web preset): the page's
# folder build-web/page/ (to serve) and the single file build-web/Sightmere.html (to open from
# disk). Installs what is missing when run as root. SIGHTMERE_WERROR=ON makes warnings errors;
# SIGHTMERE_BENCH=ON also builds the bare pages of bench/web/figures.py; CMAKE_BUILD_PARALLEL_LEVEL
# lowers the parallelism (default: every core).
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"

ensure_packages $SIGHTMERE_WEB_PACKAGES
# emscripten's tools find their node modules (acorn) there, whichever node runs them.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

configure_and_build web -DSIGHTMERE_WERROR="${SIGHTMERE_WERROR:-OFF}" \
  -DSIGHTMERE_BENCH="${SIGHTMERE_BENCH:-OFF}"

cat <<MESSAGE

The page is built:
  build-web/Sightmere.html   one file: open it in a browser, from disk, as it is
  build-web/page/            the page's folder, which works offline after one visit; serve it with
    python3 -m http.server --bind 127.0.0.1 --directory build-web/page 8000
  and open http://127.0.0.1:8000/
MESSAGE
