#!/usr/bin/env bash
# Cross-builds the calculation core and its tests for arm64 with Debian's aarch64 compiler and
# runs them under qemu-aarch64: the unit tests, and the portable core against outcomes that the
# x87 core of this machine records. Builds into build/arm64/ (the arm64-recorder and arm64
# presets). SIGHTMERE_ARM64_SAMENESS_CASES sets the count of recorded cases (default 2000000);
# SIGHTMERE_WERROR=ON makes warnings errors; CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL
# lower the parallelism.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"
. "$SIGHTMERE_ROOT/scripts/lib/googletest.sh"
. "$SIGHTMERE_ROOT/scripts/lib/x87-outcomes.sh"

ensure_packages cmake ninja-build make g++ libgtest-dev googletest g++-aarch64-linux-gnu qemu-user

out=$SIGHTMERE_ROOT/build/arm64
cases=${SIGHTMERE_ARM64_SAMENESS_CASES:-2000000}
werror=-DSIGHTMERE_WERROR=${SIGHTMERE_WERROR:-OFF}

record_x87_outcomes arm64-recorder "$out" "$cases" "$werror"
build_googletest "$out/googletest" "$SIGHTMERE_ROOT/cmake/aarch64-linux-gnu.cmake"

echo "== the core and its tests for arm64, run under qemu-aarch64"
configure_and_build arm64 "$werror"
run_tests arm64
