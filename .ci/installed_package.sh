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
