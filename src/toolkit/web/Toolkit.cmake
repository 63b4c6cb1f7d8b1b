# The window as a web page, built with emscripten (cmake/Toolkit.cmake).

# The page is tested in headless Chromium from tests/web/ (scripts/web-tests.sh), the core under
# node by the web-core preset: no test program is built with the page.
if(SIGHTMERE_TESTS)
  message(FATAL_ERROR "The web toolkit builds no tests: configure it with SIGHTMERE_TESTS=OFF "
    "(the web preset); scripts/web-tests.sh runs the page's and the core's tests.")
endif()

set(SIGHTMERE_TOOLKIT_FOLDERS src/toolkit/web)
set(SIGHTMERE_TOOLKIT_DESKTOP_FILES OFF)

# The page's module, once beside its files and once as a single file (res/web).
function(sightmere_toolkit_program source)
  foreach(target IN ITEMS sightmere_page sightmere_single)
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE visibilite toolkit_web)
  endforeach()
  target_link_options(sightmere_single PRIVATE -sSINGLE_FILE=1)
endfunction()

# The page's folder and its single file.
function(sightmere_toolkit_release)
  add_subdirectory(${PROJECT_SOURCE_DIR}/res/web ${CMAKE_BINARY_DIR}/res/web)
endfunction()

set(SIGHTMERE_TOOLKIT_BENCH_FOLDERS)
