#!/usr/bin/env bash
# Builds Sightmere into build/run (the run preset) and starts it.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"

ensure_packages $SIGHTMERE_BUILD_PACKAGES
configure_and_build run
exec "$SIGHTMERE_ROOT/build/run/src/main/sightmere"
