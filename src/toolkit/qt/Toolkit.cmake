# The window on Qt 6 Widgets, a program of the Linux desktops (cmake/Toolkit.cmake).
set(qt_components Widgets)
if(SIGHTMERE_TESTS OR SIGHTMERE_BENCH)
  list(APPEND qt_components Test)
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS ${qt_components})
# AUTOMOC, AUTOUIC and the GNU install folders.
qt_standard_project_setup()

# The icons' rendition rule and the desktop's files, then the toolkit.
set(SIGHTMERE_TOOLKIT_FOLDERS res src/toolkit/qt)
set(SIGHTMERE_TOOLKIT_DESKTOP_FILES ON)

function(sightmere_toolkit_program source)
  qt_add_executable(sightmere ${source})
  target_link_libraries(sightmere PRIVATE visibilite toolkit_qt)
  target_compile_definitions(sightmere PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING)
  install(TARGETS sightmere)
endfunction()

# The Debian package, which also needs Qt's own translations, loaded by name, and recommends Qt's
# Wayland platform, so that a Wayland session shows the window natively (sharp on a scaled screen)
# rather than through XWayland; an X11 session needs nothing of it.
function(sightmere_toolkit_release)
  set(SIGHTMERE_PACKAGE_DEPENDS qt6-translations-l10n)
  set(SIGHTMERE_PACKAGE_RECOMMENDS qt6-wayland)
  include(${PROJECT_SOURCE_DIR}/cmake/Packaging.cmake)
endfunction()

set(SIGHTMERE_TOOLKIT_TEST_FOLDERS support/qt toolkit/qt window/qt main)

# On Qt's offscreen platform test by test, then whole on X11 and on Wayland.
function(sightmere_toolkit_contract_user target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/toolkit/contract/qt/qt_user.cpp)
  target_link_libraries(${target} PRIVATE toolkit_qt qt_url_recorder Qt6::Test)
  gtest_discover_tests(${target} NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen DISCOVERY_TIMEOUT 30)
  sightmere_add_display_runs(${target})
endfunction()

set(SIGHTMERE_TOOLKIT_BENCH_FOLDERS window)
