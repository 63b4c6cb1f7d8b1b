# shellcheck shell=bash
# GoogleTest for another toolchain, built from the sources Debian's googletest package ships.
# Sourced by the scripts of the cross builds.

# build_googletest DIR TOOLCHAIN_FILE CMAKE_ARGS...: builds GoogleTest in DIR/build with the
# toolchain and installs it into DIR/install, where the preset's GTest_DIR points
# (DIR/install/lib/cmake/GTest); a DIR that holds an install already is kept as it is.
build_googletest() {
  local dir=$1 toolchain=$2
  shift 2
  [ ! -f "$dir/install/lib/cmake/GTest/GTestConfig.cmake" ] || return 0
  echo "== GoogleTest for $(basename "$toolchain" .cmake), from Debian's sources"
  cmake -S /usr/src/googletest -B "$dir/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$dir/install" "$@" \
    >/dev/null
  cmake --build "$dir/build"
  cmake --install "$dir/build" >/dev/null
}
