# The window as a web page, built with emscripten (cmake/Toolkit.cmake).

# WebAssembly's own exceptions, for browsers only. But the test suites' pages wait for the
# browser's input in the middle of their tests (Asyncify), which unwinds through JavaScript's
# exceptions only: a build with the tests (the web-window preset) takes those, for every target,
# and its programs also run under node, which lists their tests.
if(SIGHTMERE_TESTS)
  set(SIGHTMERE_WEB_EXCEPTIONS -fexceptions)
  set(SIGHTMERE_WEB_ENVIRONMENT web,node)
  add_compile_options(${SIGHTMERE_WEB_EXCEPTIONS})
  add_link_options(${SIGHTMERE_WEB_EXCEPTIONS})
else()
  set(SIGHTMERE_WEB_EXCEPTIONS -fwasm-exceptions)
  set(SIGHTMERE_WEB_ENVIRONMENT web)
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

# What the suites in a page of headless Chromium share, and the window's suite; the page's own
# tests are tests/web/, run by scripts/web-tests.sh.
set(SIGHTMERE_TOOLKIT_TEST_FOLDERS support/web window/web)

# The suite in a page of headless Chromium, suspended while the browser performs each input of
# its user's (tests/support/web/).
function(sightmere_toolkit_contract_user target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/toolkit/contract/web/web_user.cpp)
  target_link_libraries(${target} PRIVATE toolkit_web web_test_support)
  sightmere_add_browser_suite(${target})
endfunction()

set(SIGHTMERE_TOOLKIT_BENCH_FOLDERS)
