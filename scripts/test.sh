#!/usr/bin/env bash
# Builds Sightmere with its tests and benchmarks into build/test (the test preset) and runs
# every test. SIGHTMERE_WERROR=ON makes warnings errors.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"

ensure_packages $SIGHTMERE_BUILD_PACKAGES $SIGHTMERE_TEST_PACKAGES
configure_and_build test -DSIGHTMERE_WERROR="${SIGHTMERE_WERROR:-OFF}"
run_tests test
