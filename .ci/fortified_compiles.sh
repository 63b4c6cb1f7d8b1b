#!/usr/bin/env bash
# Checks that every compile of a build was given fortified libc calls (_FORTIFY_SOURCE=2):
# hardening-check cannot tell from the binary when the compiler proved every call safe.
#   fortified_compiles.sh BUILD_DIR
set -euo pipefail
commands=${1:?usage: fortified_compiles.sh BUILD_DIR}/compile_commands.json
total=$(grep -c '"command"' "$commands")
fortified=$(grep '"command"' "$commands" | grep -c -- '-D_FORTIFY_SOURCE=2' || true)
echo "$fortified of $total compiles fortified"
[ "$total" -gt 0 ] && [ "$fortified" -eq "$total" ]
