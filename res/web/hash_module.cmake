# Puts the module into the page folder PAGE under names that carry their contents' hash, so that a
# host may keep them for good: the WebAssembly file first, then the script that names it. Writes
# NAMES, which sets MODULE_SCRIPT and MODULE_BINARY for the page and its service worker, and
# removes the names of earlier builds.
# -D SCRIPT= (the linked sightmere.js, beside its sightmere.wasm) PAGE= NAMES=
get_filename_component(folder "${SCRIPT}" DIRECTORY)
get_filename_component(stem "${SCRIPT}" NAME_WE)
file(GLOB earlier "${PAGE}/${stem}.*.js" "${PAGE}/${stem}.*.wasm" "${PAGE}/${stem}.*.js.gz"
  "${PAGE}/${stem}.*.wasm.gz")
if(earlier)
  file(REMOVE ${earlier})
endif()

file(SHA256 "${folder}/${stem}.wasm" hash)
string(SUBSTRING "${hash}" 0 16 hash)
set(MODULE_BINARY "${stem}.${hash}.wasm")
file(COPY_FILE "${folder}/${stem}.wasm" "${PAGE}/${MODULE_BINARY}")

file(READ "${SCRIPT}" script)
string(REPLACE "\"${stem}.wasm\"" "\"${MODULE_BINARY}\"" renamed "${script}")
string(REPLACE "\"${stem}.wasm\"" "" without "${script}")
string(LENGTH "${script}" before)
string(LENGTH "${without}" after)
string(LENGTH "\"${stem}.wasm\"" quoted)
math(EXPR named "(${before} - ${after}) / ${quoted}")
if(NOT named EQUAL 1)
  message(FATAL_ERROR "${SCRIPT} names ${stem}.wasm ${named} times, not once")
endif()
string(SHA256 hash "${renamed}")
string(SUBSTRING "${hash}" 0 16 hash)
set(MODULE_SCRIPT "${stem}.${hash}.js")
file(WRITE "${PAGE}/${MODULE_SCRIPT}" "${renamed}")

file(WRITE "${NAMES}" "set(MODULE_SCRIPT ${MODULE_SCRIPT})\nset(MODULE_BINARY ${MODULE_BINARY})\n")
