#!/usr/bin/env bash
# windows_installer.sh [BUILD_DIR, default build-windows]: the installer that scripts/windows.sh
# left in BUILD_DIR, in a fresh Wine prefix of its own, as a user without administrator rights
# would use it: Wine's msiexec installs it, the program starts from the Start-menu shortcut's
# target and shows its window, a later version replaces it, msiexec /x removes that and nothing of
# either is left.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$SIGHTMERE_ROOT/build-windows}" && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"
ensure_packages msitools binutils xdotool

if [ "${INSTALLER_CHECK_INSIDE:-}" != 1 ]; then
  . "$SIGHTMERE_ROOT/scripts/lib/wine-session.sh"
  wine_session "$build"
  export WINEPREFIX=$build/wine-installer
  rm -rf "$WINEPREFIX"
  INSTALLER_CHECK_INSIDE=1 in_x_server bash "$0" "$build"
  rm -rf "$WINEPREFIX"
  exit 0
fi

failures=0
fail() {
  echo "windows_installer.sh: $1" >&2
  failures=$((failures + 1))
}
msi=$(ls "$build"/Sightmere-*-windows-x64.msi)
version=${msi##*/Sightmere-}
version=${version%-windows-x64.msi}
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
product=$(product_code "$msi")

wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver --wait
windows_path() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')"; }
programs=$(windows_path '%LOCALAPPDATA%')/Programs
folder=$programs/Sightmere
shortcut=$(windows_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Sightmere.lnk
[ ! -e "$programs" ] || fail "the fresh prefix already has $programs"

# The entry in the list of installed programs: under HKCU as Windows keeps a per-user install,
# or under HKLM where Wine's msiexec keeps every one.
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstall_entry() {
  local root key
  for root in HKCU HKLM; do
    # Wine's reg says on its standard output that a key is missing; its status tells.
    if key=$(wine reg query "$root\\$uninstall_key\\$product"); then
      printf '%s\n' "$key" | tr -d '\r'
    fi
  done
}
entry_value() { uninstall_entry | sed -n "s/^ *$1 *REG_SZ *//p"; }

# What an install of the given version leaves: the program, its shortcut and its entry.
check_installed() {
  cmp "$build/Sightmere.exe" "$folder/Sightmere.exe" || fail "no Sightmere.exe in $folder"
  [ -f "$shortcut" ] || fail "no shortcut named Sightmere in the Start menu"
  [ "$(entry_value DisplayName)" = Sightmere ] || fail "no entry named Sightmere"
  [ "$(entry_value DisplayVersion)" = "$1" ] || fail "the entry's version is not $1"
  [ "$(entry_value Publisher)" = Sightmere ] || fail "the entry's publisher is not Sightmere"
}

wine msiexec /i "$(winepath -w "$msi")" /qn || fail "msiexec /i failed"
check_installed "$version"

# The shortcut's target is the installed program, and it starts and shows its window.
target=$(strings -a "$shortcut" | grep -m 1 -x '[A-Z]:\\.*\.exe' || true)
[ "$(winepath -u "$target" 2>/dev/null)" = "$folder/Sightmere.exe" ] ||
  fail "the shortcut's target is '$target', not the installed program"
wine "$target" &
program=$!
if window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Sightmere$' | head -n 1); then
  xdotool windowfocus --sync "$window" key alt+F4
else
  fail "the installed program showed no window"
  kill "$program"
fi
wait "$program" || fail "the installed program did not end with 0"

# A later version, of the same upgrade code, replaces this one. Windows Installer compares the
# first three fields of a version only, so the later one counts up the third.
later=$(printf '%s\n' "$version" | awk -F. '{ printf "%d.%d.%d.0", $1, $2, $3 + 1 }')
later_msi=$WINEPREFIX/Sightmere-$later-windows-x64.msi
bash "$SIGHTMERE_ROOT/scripts/lib/windows-installer.sh" "$build" "$later" "$later_msi" >/dev/null
wine msiexec /i "$(winepath -w "$later_msi")" /qn || fail "msiexec /i of version $later failed"
[ -z "$(uninstall_entry)" ] || fail "version $version is still installed beside version $later"
msi=$later_msi
product=$(product_code "$msi")
check_installed "$later"

wine msiexec /x "$(winepath -w "$msi")" /qn || fail "msiexec /x failed"
[ ! -e "$folder" ] || fail "$folder is left"
[ ! -e "$programs" ] || fail "$programs, made by the install, is left"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
[ -z "$(uninstall_entry)" ] || fail "the entry in the installed programs is left"
! wine reg query 'HKCU\Software\Sightmere' >/dev/null 2>&1 || fail "HKCU\\Software\\Sightmere is left"

[ "$failures" -eq 0 ] || exit 1
echo "the installer installs Sightmere $version for the user, its shortcut starts it, version" \
  "$later replaces it, and msiexec /x removes it all"
