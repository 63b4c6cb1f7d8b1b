# Writes the web manifest from its template: the page's description and theme colour.
# -D TEMPLATE= DESCRIPTION_FILE= THEME= (theme_colour's script) OUT=
file(READ "${DESCRIPTION_FILE}" SIGHTMERE_DESCRIPTION)
include("${THEME}")
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
