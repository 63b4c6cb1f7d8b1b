#!/usr/bin/env bash
# Builds Sightmere with its tests and benchmarks into build/test and runs every test.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/packages.sh"

ensure_packages $SIGHTMERE_BUILD_PACKAGES $SIGHTMERE_TEST_PACKAGES
configure_and_build "$SIGHTMERE_ROOT/build/test" -DSIGHTMERE_TESTS=ON -DSIGHTMERE_BENCH=ON \
  -DSIGHTMERE_WERROR="${SIGHTMERE_WERROR:-OFF}"
ctest --test-dir "$SIGHTMERE_ROOT/build/test" --output-on-failure
