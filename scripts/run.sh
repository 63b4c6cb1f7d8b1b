#!/usr/bin/env bash
# Builds Sightmere into build/run and starts it.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/packages.sh"

ensure_packages $SIGHTMERE_BUILD_PACKAGES
configure_and_build "$SIGHTMERE_ROOT/build/run" -DSIGHTMERE_TESTS=OFF -DSIGHTMERE_BENCH=OFF
exec "$SIGHTMERE_ROOT/build/run/src/sightmere"
