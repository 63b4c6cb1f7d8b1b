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

ensure_packages cmake make g++ libgtest-dev googletest g++-aarch64-linux-gnu qemu-user

out=$SIGHTMERE_ROOT/build/arm64
cases=${SIGHTMERE_ARM64_SAMENESS_CASES:-2000000}
werror=-DSIGHTMERE_WERROR=${SIGHTMERE_WERROR:-OFF}

echo "== x87 outcomes of $cases cases, recorded on this machine"
configure_and_build arm64-recorder "$werror"
"$out/host/tests/calc/calc_sameness_x87" record "$cases" "$out/x87-outcomes"

echo "== GoogleTest for arm64, from Debian's sources"
cmake -S /usr/src/googletest -B "$out/googletest" \
  -DCMAKE_TOOLCHAIN_FILE="$SIGHTMERE_ROOT/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$out/googletest-install"
cmake --build "$out/googletest" --target install

echo "== the core and its tests for arm64, run under qemu-aarch64"
configure_and_build arm64 "$werror"
run_tests arm64
