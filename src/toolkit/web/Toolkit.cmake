# The window as a web page, built with emscripten (cmake/Toolkit.cmake).

# WebAssembly's own exceptions, for browsers only. But the contract suite's page waits for the
# browser's input in the middle of its tests (Asyncify), which unwinds through JavaScript's
# exceptions only: a build with the tests (the web-contract preset) takes those, for every
# target, and its programs also run under node, which lists their tests.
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

# The page's own tests are tests/web/, run by scripts/web-tests.sh.
set(SIGHTMERE_TOOLKIT_TEST_FOLDERS)

# The suite in a page of headless Chromium, suspended while the browser performs each input of
# its user's (run_in_browser.py); listing its tests needs no browser.
function(sightmere_toolkit_contract_user target)
  set(folder ${PROJECT_SOURCE_DIR}/tests/toolkit/contract/web)
  target_sources(${target} PRIVATE ${folder}/web_user.cpp)
  target_link_libraries(${target} PRIVATE toolkit_web)
  # Room for the whole stack of a test that waits, saved while it does.
  target_link_options(${target} PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576
    -sALLOW_MEMORY_GROWTH=1)
  foreach(file IN ITEMS ${folder}/contract.html ${PROJECT_SOURCE_DIR}/res/web/sightmere.css)
    configure_file(${file} ${CMAKE_CURRENT_BINARY_DIR} COPYONLY)
  endforeach()
  # Debian's, with its selenium and Pillow.
  find_program(SIGHTMERE_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  add_test(NAME ${target}
    COMMAND ${SIGHTMERE_DEBIAN_PYTHON} ${folder}/run_in_browser.py ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

set(SIGHTMERE_TOOLKIT_BENCH_FOLDERS)
