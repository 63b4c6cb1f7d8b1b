# shellcheck shell=bash
# Debian packages the set-up commands need, and helpers that install the missing ones and build.
# Sourced by the commands in scripts/, by .ci/ and by the benchmarks' scripts.

# What the program needs at run time besides the libraries it links: the design font's rendition,
# its substitute "Liberation Sans" and Qt's own translations.
SIGHTMERE_RUNTIME_PACKAGES="fonts-wine fonts-liberation2 qt6-translations-l10n"
# Qt's Wayland platform, which the package recommends: on a Wayland desktop the window is then
# the compositor's own rather than XWayland's.
SIGHTMERE_BUILD_PACKAGES="cmake ninja-build make g++ qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-wayland $SIGHTMERE_RUNTIME_PACKAGES"
# The layout tests also run with a font set of DejaVu only; the window tests also run on X11
# (Xvfb, whose windows x11-utils reads) and on Wayland (weston).
SIGHTMERE_TEST_PACKAGES="libgtest-dev libbenchmark-dev fonts-dejavu-core xvfb x11-utils weston"
# The web page: Debian's emscripten (with its node and clang) builds it, gzip its precompressed
# copies; its tests drive Debian's Chromium through selenium, with the page's substitute font,
# read its screenshots' pixels with Pillow, and check the WebAssembly core against outcomes the
# x87 core records natively (googletest's sources for the former, g++ and libgtest-dev for the
# latter).
SIGHTMERE_WEB_PACKAGES="emscripten cmake ninja-build make gzip"
SIGHTMERE_WEB_TEST_PACKAGES="chromium chromium-driver python3-selenium python3-pil
  fonts-liberation2 googletest g++ libgtest-dev"
# The accessibility audit, axe-core, is not in Debian: npm installs it, at this version, into the
# page's build folder. Debian's npm comes only where no npm is (another Node.js may bring its own).
SIGHTMERE_AXE_CORE_VERSION=4.10.2
# Likewise Lighthouse, for the page's scores (bench/web/lighthouse.sh).
SIGHTMERE_LIGHTHOUSE_VERSION=12.2.3
# CPack's Debian generator reads the binaries' type with file and their dependencies with
# dpkg-shlibdeps.
SIGHTMERE_PACKAGE_PACKAGES="dpkg-dev file"

# ensure_packages PKG...: installs what is missing when run as root; otherwise prints the
# apt-get line to run and fails.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
  echo "Installing ${missing[*]}" >&2
  apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Every core by default; CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL lower it.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# configure_and_build PRESET CMAKE_ARGS...: configures with a preset of CMakePresets.json, into
# its own build folder, and builds it. A folder that another generator made (Unix Makefiles,
# before the presets took Ninja) is configured afresh rather than refused.
configure_and_build() (
  preset=$1
  shift
  cd "$SIGHTMERE_ROOT" || exit
  if output=$(cmake --preset "$preset" "$@" 2>&1); then
    printf '%s\n' "$output"
  elif grep -q 'Does not match the generator used previously' <<<"$output"; then
    echo "The $preset build folder was made by another generator: configuring it afresh" >&2
    cmake --preset "$preset" --fresh "$@" || exit
  else
    printf '%s\n' "$output" >&2
    exit 1
  fi
  cmake --build --preset "$preset"
)

# run_tests PRESET CTEST_ARGS...: runs the tests of a preset's build; an empty run fails.
run_tests() {
  local preset=$1
  shift
  (cd "$SIGHTMERE_ROOT" && ctest --preset "$preset" "$@")
}
