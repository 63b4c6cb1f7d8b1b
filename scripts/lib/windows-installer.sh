#!/usr/bin/env bash
# The Windows installer: windows-installer.sh [BUILD_DIR, default build-windows] makes
# BUILD_DIR/Sightmere-<version>-windows-x64.msi from the program built there, with Debian's wixl.
# Its version and publisher are those of the program's version record. Run by scripts/windows.sh.
# windows-installer.sh BUILD_DIR VERSION MSI makes MSI instead, an installer of the same program
# that calls itself VERSION: the checks' later version.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"
build=$(cd "${1:-$SIGHTMERE_ROOT/build-windows}" && pwd)
ensure_packages wixl

version=${2:-$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")}
# The version record spells the publisher in Windows-1252, as "CompanyName", "...\0".
publisher=$(sed -n 's/^ *VALUE "CompanyName", "\(.*\)\\0"$/\1/p' "$SIGHTMERE_ROOT/res/sightmere.rc")
if [ -z "$version" ] || [ -z "$publisher" ]; then
  echo "windows-installer.sh: no version in $build or no publisher in res/sightmere.rc" >&2
  exit 1
fi
msi=${3:-$build/Sightmere-$version-windows-x64.msi}
# wixl finds the files to install by their names, in the folder it runs in.
staging=$build/installer
rm -rf "$staging"
mkdir -p "$staging"
cp "$build/Sightmere.exe" "$SIGHTMERE_ROOT/res/sightmere.ico" "$staging/"
(cd "$staging" && wixl --arch x64 -o "$msi" -D Version="$version" -D Publisher="$publisher" \
  "$SIGHTMERE_ROOT/res/windows/Sightmere.wxs")
echo "Windows installer: $msi"
