# Writes a page from its template: the style inline, and either the module's script beside it
# with the manifest and the offline registration (the page folder) or the whole module inline
# (the single file, which works opened from disk).
# -D TEMPLATE= STYLE= DESCRIPTION_FILE= OUT= and either SCRIPT_SRC= [REGISTER=] or SCRIPT_INLINE=
file(READ "${STYLE}" PAGE_STYLE)
file(READ "${DESCRIPTION_FILE}" SIGHTMERE_DESCRIPTION)
if(DEFINED SCRIPT_INLINE)
  set(PAGE_HEAD "")
  file(READ "${SCRIPT_INLINE}" script)
  set(PAGE_SCRIPTS "<script>\n${script}</script>")
elseif(DEFINED REGISTER)
  # The module's fetch starts with the page's, not once its loader has run; the loader's own
  # fetch (same origin, credentials, CORS mode) then takes the preloaded response.
  string(REGEX REPLACE "\\.js$" ".wasm" module "${SCRIPT_SRC}")
  set(PAGE_HEAD "<link rel=\"preload\" href=\"${module}\" as=\"fetch\" crossorigin>\n<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"icon\" href=\"icon-192.png\">\n")
  file(READ "${REGISTER}" register)
  set(PAGE_SCRIPTS "<script async src=\"${SCRIPT_SRC}\"></script>\n<script>\n${register}</script>")
else()
  # A page of the benchmarks: the module alone.
  set(PAGE_HEAD "")
  set(PAGE_SCRIPTS "<script async src=\"${SCRIPT_SRC}\"></script>")
endif()
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
