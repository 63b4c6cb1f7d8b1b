#!/usr/bin/env bash
# The web page's tests: the core's tests on WebAssembly under node, with the sameness check
# against outcomes the x87 core records on this machine (build-web-core/), the toolkit's rules
# under node and the toolkit contract and the window's tests in pages of headless Chromium with
# the browser's own input (build-web-window/), then
# the page built by scripts/web.sh driven in headless Chromium with real key, mouse and touch
# input (tests/web/), which also takes the README's screenshots into build-web/screenshots/ and
# audits the page with axe-core (from npm, into build-web/node_modules/).
# SIGHTMERE_WEB_SAMENESS_CASES sets the count of recorded cases (default 2000000);
# SIGHTMERE_WERROR=ON makes warnings errors; CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL
# lower the parallelism.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"
. "$SIGHTMERE_ROOT/scripts/lib/googletest.sh"
. "$SIGHTMERE_ROOT/scripts/lib/x87-outcomes.sh"

ensure_packages $SIGHTMERE_WEB_PACKAGES $SIGHTMERE_WEB_TEST_PACKAGES
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
out=$SIGHTMERE_ROOT/build-web-core
cases=${SIGHTMERE_WEB_SAMENESS_CASES:-2000000}
werror=-DSIGHTMERE_WERROR=${SIGHTMERE_WERROR:-OFF}

record_x87_outcomes web-core-recorder "$out" "$cases" "$werror"
build_googletest "$out/googletest" /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions

echo "== the core and its tests on WebAssembly, under node"
configure_and_build web-core "$werror"
run_tests web-core

echo "== the toolkit contract and the window in headless Chromium"
# Their pages wait for the browser's input within a test (Asyncify), which takes JavaScript's
# exceptions.
build_googletest "$SIGHTMERE_ROOT/build-web-window/googletest" \
  /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fexceptions
configure_and_build web-window "$werror"
run_tests web-window

echo "== the page in headless Chromium"
bash "$SIGHTMERE_ROOT/scripts/web.sh"
command -v npm >/dev/null || ensure_packages npm
axe=$SIGHTMERE_ROOT/build-web/node_modules/axe-core
if [ "$(node -p "require('$axe/package.json').version" 2>/dev/null)" != "$SIGHTMERE_AXE_CORE_VERSION" ]; then
  npm install --prefix "$SIGHTMERE_ROOT/build-web" --no-save --no-audit --no-fund \
    --no-package-lock "axe-core@$SIGHTMERE_AXE_CORE_VERSION"
fi
/usr/bin/python3 -m unittest discover -s "$SIGHTMERE_ROOT/tests/web" -p '*_test.py' -v
