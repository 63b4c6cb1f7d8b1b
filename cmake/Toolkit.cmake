# The toolkit the window is drawn with, chosen by name: every src/toolkit/<name>/ with a
# Toolkit.cmake is one, and that module is all the build knows of it. By default, the platform's
# own: the Win32 API on Windows, where Qt is not packaged for MinGW, the web page under emscripten,
# Qt 6 Widgets elsewhere.
#
# The module, included here before any folder, finds what the toolkit needs and gives:
#   SIGHTMERE_TOOLKIT_FOLDERS          the folders, from the top, that build the toolkit and its
#                                      resources (src/)
#   SIGHTMERE_TOOLKIT_DESKTOP_FILES    ON where its program is a Linux desktop's: res/ renders the
#                                      icon theme's pictures (with Qt 6 Gui, which the module then
#                                      finds) and installs the desktop entry and the metadata
#   sightmere_toolkit_program(SOURCE)  the program, from the window's entry (src/main/)
#   sightmere_toolkit_release()        what the program's users get: package, archive or page
#   SIGHTMERE_TOOLKIT_TEST_FOLDERS     its own test folders, under tests/
#   sightmere_toolkit_contract_user(TARGET)  its user of the contract suite and the suite's runs
#                                      (tests/toolkit/contract/)
#   SIGHTMERE_TOOLKIT_BENCH_FOLDERS    its benchmark folders, under bench/
set(toolkits_folder ${PROJECT_SOURCE_DIR}/src/toolkit)
file(GLOB toolkits RELATIVE ${toolkits_folder} ${toolkits_folder}/*/Toolkit.cmake)
list(TRANSFORM toolkits REPLACE "/Toolkit\\.cmake$" "")

if(WIN32)
  set(platform_toolkit win32)
elseif(EMSCRIPTEN)
  set(platform_toolkit web)
else()
  set(platform_toolkit qt)
endif()
list(JOIN toolkits ", " toolkit_names)
set(SIGHTMERE_TOOLKIT ${platform_toolkit} CACHE STRING
  "The toolkit the window is drawn with: ${toolkit_names}")
set_property(CACHE SIGHTMERE_TOOLKIT PROPERTY STRINGS ${toolkits})
if(NOT SIGHTMERE_TOOLKIT IN_LIST toolkits)
  set(unknown ${SIGHTMERE_TOOLKIT})
  # Not kept, so that the folder's next configuration starts from the default again.
  unset(SIGHTMERE_TOOLKIT CACHE)
  message(FATAL_ERROR "SIGHTMERE_TOOLKIT is \"${unknown}\", which names no toolkit: "
    "the toolkits are ${toolkit_names} (src/toolkit/<name>/Toolkit.cmake).")
endif()

if(SIGHTMERE_GUI)
  include(${toolkits_folder}/${SIGHTMERE_TOOLKIT}/Toolkit.cmake)
endif()
