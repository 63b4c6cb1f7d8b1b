#!/usr/bin/env bash
# The web page's tests: the core's tests on WebAssembly under node, with the sameness check
# against outcomes the x87 core records on this machine (build-web-core/), then the page built
# by scripts/web.sh driven in headless Chromium with real key, mouse and touch input
# (tests/web/), which also takes the README's screenshots into build-web/screenshots/ and audits
# the page with axe-core (from npm, into build-web/node_modules/).
# SIGHTMERE_WEB_SAMENESS_CASES sets the count of recorded cases (default 2000000);
# SIGHTMERE_WERROR=ON makes warnings errors; CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL
# lower the parallelism.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/packages.sh"

ensure_packages $SIGHTMERE_WEB_PACKAGES $SIGHTMERE_WEB_TEST_PACKAGES
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
out=$SIGHTMERE_ROOT/build-web-core
cases=${SIGHTMERE_WEB_SAMENESS_CASES:-2000000}
werror=-DSIGHTMERE_WERROR=${SIGHTMERE_WERROR:-OFF}

echo "== x87 outcomes of $cases cases, recorded on this machine"
configure_and_build web-core-recorder "$werror"
"$out/host/tests/calc/calc_sameness_x87" record "$cases" "$out/x87-outcomes"

echo "== GoogleTest for WebAssembly, from Debian's sources"
if [ ! -f "$out/googletest-install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$out/googletest" \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON \
    -DCMAKE_CXX_FLAGS=-fwasm-exceptions -DCMAKE_INSTALL_PREFIX="$out/googletest-install" >/dev/null
  cmake --build "$out/googletest"
  cmake --install "$out/googletest" >/dev/null
fi

echo "== the core and its tests on WebAssembly, under node"
configure_and_build web-core "$werror"
run_tests web-core

echo "== the page in headless Chromium"
bash "$SIGHTMERE_ROOT/scripts/web.sh"
command -v npm >/dev/null || ensure_packages npm
axe=$SIGHTMERE_ROOT/build-web/node_modules/axe-core
if [ "$(node -p "require('$axe/package.json').version" 2>/dev/null)" != "$SIGHTMERE_AXE_CORE_VERSION" ]; then
  npm install --prefix "$SIGHTMERE_ROOT/build-web" --no-save --no-audit --no-fund \
    --no-package-lock "axe-core@$SIGHTMERE_AXE_CORE_VERSION"
fi
/usr/bin/python3 -m unittest discover -s "$SIGHTMERE_ROOT/tests/web" -p '*_test.py' -v
