# Debian packages the set-up commands need, and a helper that installs the missing ones.
# Sourced by the scripts beside it.

SIGHTMERE_BUILD_PACKAGES="cmake make g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-wine"
SIGHTMERE_TEST_PACKAGES="libgtest-dev libbenchmark-dev"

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

# configure_and_build BUILD_DIR CMAKE_ARGS...: out-of-source Release build with every core busy.
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$SIGHTMERE_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" &&
    cmake --build "$dir" --parallel "$(nproc)"
}
