#!/bin/sh
# reproducible-zip.sh ARCHIVE DIRECTORY FILE...: zips the files of DIRECTORY into ARCHIVE in
# sorted order, with one fixed time (SOURCE_DATE_EPOCH, or the date of version 1.0), the same
# permissions whatever the umask, and no extra attributes, so that the same files give the same
# archive.
set -eu
archive=$1
directory=$2
shift 2
cd "$directory"
chmod 644 "$@"
TZ=UTC0 touch -d "@${SOURCE_DATE_EPOCH:-1022371200}" "$@"
rm -f "$archive"
printf '%s\n' "$@" | LC_ALL=C sort | TZ=UTC0 zip -X -q "$archive" -@
