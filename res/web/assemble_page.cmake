# Writes a page from its template: the style inline, and either the module's script beside it
# with the manifest and the offline registration (the page folder) or the whole module inline
# (the single file, which works opened from disk).
# The form's markup goes in before the scripts, so the page paints its window with it alone.
# -D TEMPLATE= STYLE= DESCRIPTION_FILE= THEME= (theme_colour's script) [FORM=] OUT= and either
# SCRIPT_SRC= [PRELOAD=] (the module's WebAssembly file) [REGISTER=], or NAMES= (the module's
# hashed names) REGISTER=, or SCRIPT_INLINE=
if(DEFINED NAMES)
  include("${NAMES}")
  set(SCRIPT_SRC "${MODULE_SCRIPT}")
  set(PRELOAD "${MODULE_BINARY}")
endif()
file(READ "${STYLE}" PAGE_STYLE)
file(READ "${DESCRIPTION_FILE}" SIGHTMERE_DESCRIPTION)
include("${THEME}")
set(PAGE_FORM "")
set(PAGE_HEAD "")
if(DEFINED FORM)
  # With the script that looks after it until the module runs, before its first paint.
  file(READ "${FORM}" PAGE_FORM)
  file(READ "${CMAKE_CURRENT_LIST_DIR}/before-module.js" before_module)
  string(APPEND PAGE_HEAD "<script>\n${before_module}</script>\n")
endif()
if(DEFINED SCRIPT_INLINE)
  file(READ "${SCRIPT_INLINE}" script)
  set(PAGE_SCRIPTS "<script>\n${script}</script>")
else()
  if(DEFINED PRELOAD)
    # The module's fetch starts with the page's, not once its loader has run; the loader's own
    # fetch (same origin, credentials, CORS mode) then takes the preloaded response.
    string(APPEND PAGE_HEAD "<link rel=\"preload\" href=\"${PRELOAD}\" as=\"fetch\" crossorigin>\n")
  endif()
  set(PAGE_SCRIPTS "<script async src=\"${SCRIPT_SRC}\"></script>")
  if(DEFINED REGISTER)
    string(APPEND PAGE_HEAD "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"icon\" href=\"icon-192.png\">\n")
    file(READ "${REGISTER}" register)
    string(APPEND PAGE_SCRIPTS "\n<script>\n${register}</script>")
  endif()
endif()
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
