# shellcheck shell=bash
# The outcomes of the x87 core on this machine, which a build without the x87 format checks its
# portable core against (SIGHTMERE_SAMENESS_RECORDING). Sourced after packages.sh.

# record_x87_outcomes PRESET DIR CASES CMAKE_ARGS...: builds the recorder with PRESET, whose
# build folder is DIR/host, and records CASES cases into DIR/x87-outcomes; a recording of as many
# cases newer than the recorder is kept as it is.
record_x87_outcomes() {
  local preset=$1 dir=$2 cases=$3
  shift 3
  local recorder=$dir/host/tests/calc/calc_sameness_x87 outcomes=$dir/x87-outcomes
  configure_and_build "$preset" "$@"
  if [ "$outcomes" -nt "$recorder" ] && [ "$(cat "$outcomes.cases" 2>/dev/null)" = "$cases" ]; then
    echo "== x87 outcomes of $cases cases, recorded already"
    return 0
  fi
  echo "== x87 outcomes of $cases cases, recorded on this machine"
  rm -f "$outcomes.cases"
  "$recorder" record "$cases" "$outcomes"
  echo "$cases" >"$outcomes.cases"
}
