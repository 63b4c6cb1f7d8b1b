# Writes beside each of the page folder's text and module files its copy compressed by gzip -9,
# which hosts that serve precompressed files send as they are; the copies of earlier builds go
# first. The copies hold no name or date: the same files give the same bytes.
# -D PAGE= GZIP= STAMP=
file(GLOB earlier "${PAGE}/*.gz")
if(earlier)
  file(REMOVE ${earlier})
endif()
file(GLOB files "${PAGE}/*.html" "${PAGE}/*.js" "${PAGE}/*.wasm" "${PAGE}/*.webmanifest")
foreach(file IN LISTS files)
  execute_process(COMMAND "${GZIP}" -9 -n -k -f "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endforeach()
file(TOUCH "${STAMP}")
