#!/usr/bin/env bash
# Builds the Debian package of Sightmere into build/package (the package preset; for
# packagers). Two runs from the same commit give the same bytes: every date in the package is
# SOURCE_DATE_EPOCH, by default the date of the last commit.
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"

ensure_packages $SIGHTMERE_BUILD_PACKAGES $SIGHTMERE_PACKAGE_PACKAGES
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  # Outside a git checkout, the date of the newest changelog entry.
  SOURCE_DATE_EPOCH=$(git -C "$SIGHTMERE_ROOT" log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l "$SIGHTMERE_ROOT/packaging/changelog" -STimestamp)
fi
export SOURCE_DATE_EPOCH
# The usual modes in the package whatever the caller's umask, as dpkg-buildpackage sets it.
umask 022
configure_and_build package
(cd "$SIGHTMERE_ROOT/build/package" && cpack -G DEB)
