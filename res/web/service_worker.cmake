# Writes the service worker of the page folder PAGE: its cache is named after the contents of
# the files it keeps (FILES, separated by commas), so a rebuild that changes any of them replaces the cache.
# -D TEMPLATE= PAGE= FILES= NAMES= (the module's hashed names) OUT=
include("${NAMES}")
set(contents "")
set(listed "\"./\"")
string(REPLACE "," ";" FILES "${FILES}")
list(APPEND FILES "${MODULE_SCRIPT}" "${MODULE_BINARY}")
foreach(name IN LISTS FILES)
  file(SHA256 "${PAGE}/${name}" hash)
  string(APPEND contents "${name} ${hash}\n")
  string(APPEND listed ", \"${name}\"")
endforeach()
string(SHA256 digest "${contents}")
string(SUBSTRING "${digest}" 0 16 digest)
set(CACHE_NAME "sightmere-${digest}")
set(CACHE_FILES "${listed}")
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
