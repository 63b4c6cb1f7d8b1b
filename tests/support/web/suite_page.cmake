# Writes a test suite's page from suite.html.in: its module's script after the form's markup,
# where there is one, as the web page's HTML holds it.
# cmake -D TEMPLATE= -D NAME= -D MODULE= [-D MARKUP=] -D OUT= -P this file
set(SUITE_NAME "${NAME}")
set(SUITE_MODULE "${MODULE}")
set(SUITE_MARKUP "")
if(DEFINED MARKUP)
  file(READ "${MARKUP}" SUITE_MARKUP)
endif()
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
