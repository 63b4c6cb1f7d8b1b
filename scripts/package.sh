#!/usr/bin/env bash
# Builds the Debian package of Sightmere into build/ (for packagers).
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/packages.sh"

ensure_packages $SIGHTMERE_BUILD_PACKAGES dpkg-dev
configure_and_build "$SIGHTMERE_ROOT/build" -DSIGHTMERE_TESTS=OFF -DSIGHTMERE_BENCH=OFF
(cd "$SIGHTMERE_ROOT/build" && cpack -G DEB)
