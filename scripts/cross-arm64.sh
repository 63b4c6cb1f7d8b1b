#!/usr/bin/env bash
# Cross-builds the calculation core and its tests for arm64 with Debian's aarch64 compiler and
# runs them under qemu-aarch64: the unit tests, and the portable core against outcomes that the
# x87 core of this machine records. Builds into build/arm64/.
# SIGHTMERE_ARM64_SAMENESS_CASES sets the count of recorded cases (default 2000000);
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL lower the parallelism.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/packages.sh"

ensure_packages cmake make g++ libgtest-dev googletest g++-aarch64-linux-gnu qemu-user

out=$SIGHTMERE_ROOT/build/arm64
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cases=${SIGHTMERE_ARM64_SAMENESS_CASES:-2000000}
mkdir -p "$out"

cat >"$out/toolchain.cmake" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu "$out/googletest-install")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN

echo "== x87 outcomes of $cases cases, recorded on this machine"
cmake -S "$SIGHTMERE_ROOT" -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DSIGHTMERE_GUI=OFF \
  -DSIGHTMERE_BENCH=OFF -DSIGHTMERE_WERROR=ON
cmake --build "$out/host" --target calc_sameness_x87 --parallel "$jobs"
"$out/host/tests/calc/calc_sameness_x87" record "$cases" "$out/x87-outcomes"

echo "== GoogleTest for arm64, from Debian's sources"
cmake -S /usr/src/googletest -B "$out/googletest" -DCMAKE_TOOLCHAIN_FILE="$out/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$out/googletest-install"
cmake --build "$out/googletest" --target install --parallel "$jobs"

echo "== the core and its tests for arm64, run under qemu-aarch64"
cmake -S "$SIGHTMERE_ROOT" -B "$out/core" -DCMAKE_TOOLCHAIN_FILE="$out/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DSIGHTMERE_GUI=OFF -DSIGHTMERE_BENCH=OFF -DSIGHTMERE_WERROR=ON \
  -DSIGHTMERE_SAMENESS_RECORDING="$out/x87-outcomes"
cmake --build "$out/core" --parallel "$jobs"
ctest --test-dir "$out/core" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$jobs}"
