#!/usr/bin/env bash
# Inside a fresh Debian 12 root (.ci/fresh_root.sh): installs the package given as argument with
# apt-get, as a user does, and checks that its dependencies bring everything the program loads
# at run time, then that the installed program starts, offscreen and on an X display, where its
# window must be mapped.
set -euo pipefail
deb=$(realpath "${1:?usage: installed_package.sh DEB}")
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb"

test -f /usr/share/wine/fonts/ms_sans_serif.ttf
[ "$(fc-match -f '%{family[0]}' 'Liberation Sans')" = "Liberation Sans" ]
test -f /usr/share/qt6/translations/qtbase_fr.qm
echo "the design font's rendition, its substitute and Qt's French texts are installed"

bash .ci/starts_and_stays_up.sh /usr/bin/sightmere env QT_QPA_PLATFORM=offscreen sightmere
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth xdotool
xvfb-run -a bash .ci/starts_and_stays_up.sh /usr/bin/sightmere sightmere

# The desktop matches the window to the installed entry, and takes the entry's icon from the
# icon theme, where every picture the package installs has the entry's icon name; on Wayland with
# the package's recommendation installed.
entry=/usr/share/applications/org.example.Sightmere.desktop
icon=$(sed -n 's/^Icon=//p' "$entry")
icons=$(dpkg -L sightmere | grep '^/usr/share/icons/hicolor/.*\.png$')
if [ -z "$icons" ] || grep -v "/apps/$icon\.png\$" <<<"$icons"; then
  echo "the package's icons above are not the entry's icon $icon" >&2
  exit 1
fi
echo "the entry's icon $icon is in the icon theme at $(wc -l <<<"$icons") sizes"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends x11-utils weston \
  qt6-wayland
bash scripts/lib/on-display.sh x11 bash tests/main/names_its_entry.sh /usr/bin/sightmere "$entry"
bash scripts/lib/on-display.sh wayland 1 bash tests/main/names_its_entry.sh /usr/bin/sightmere \
  "$entry"
