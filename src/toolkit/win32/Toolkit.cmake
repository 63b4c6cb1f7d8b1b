# The window on the Win32 API itself, a Windows program cross-built with MinGW-w64 and tested
# under Wine (cmake/Toolkit.cmake).

# The icons' rendition rule, which the tests check the program's icon against, then the toolkit
# with the program's resources.
set(SIGHTMERE_TOOLKIT_FOLDERS res src/toolkit/win32)
set(SIGHTMERE_TOOLKIT_DESKTOP_FILES OFF)

function(sightmere_toolkit_program source)
  add_executable(Sightmere WIN32 ${source})
  target_link_libraries(Sightmere PRIVATE visibilite toolkit_win32 win32_resources)
endfunction()

# Sightmere-<version>-windows-x64.zip.
function(sightmere_toolkit_release)
  include(${PROJECT_SOURCE_DIR}/cmake/WindowsRelease.cmake)
endfunction()

set(SIGHTMERE_TOOLKIT_TEST_FOLDERS support/win32 toolkit/win32 window/win32)

# One process: a Wine start costs more than the tests themselves; the active window is one for
# the whole Wine desktop.
function(sightmere_toolkit_contract_user target)
  target_sources(${target} PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/toolkit/contract/win32/win32_user.cpp)
  target_link_libraries(${target} PRIVATE toolkit_win32 win32_test_support)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES RESOURCE_LOCK wine_desktop)
endfunction()

# The start-up timer: Google Benchmark is not packaged for MinGW.
set(SIGHTMERE_TOOLKIT_BENCH_FOLDERS window/win32)
