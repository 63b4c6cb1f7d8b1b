#!/usr/bin/env bash
# control_flow_marks.sh BUILD_DIR: every object compiled from the sources carries the x86
# control-flow protection mark (IBT and SHSTK) that -fcf-protection gives. The linked program
# cannot show the mark on Debian 12: the linker keeps it only when every input has it, and the
# C library's start files (crt1.o, crti.o) do not, as with every program of Debian 12.
set -euo pipefail
[ "$(dpkg --print-architecture)" = amd64 ] || exit 0
objects=$(find "${1:?usage: control_flow_marks.sh BUILD_DIR}" -name '*.o')
[ -n "$objects" ] || { echo "no objects in $1" >&2; exit 1; }
unmarked=0
for object in $objects; do
  if ! readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK'; then
    echo "no control-flow protection in $object" >&2
    unmarked=$((unmarked + 1))
  fi
done
[ "$unmarked" -eq 0 ]
echo "control-flow protection in all $(echo "$objects" | wc -l) objects"
