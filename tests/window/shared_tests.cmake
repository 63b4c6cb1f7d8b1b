# The window's tests that every toolkit runs, written once against the window's user
# (window_user.h): each toolkit's window suite adds them to its program beside its user.
function(sightmere_add_shared_window_tests target)
  set(folder ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  target_sources(${target} PRIVATE
    ${folder}/coupling_cases.h ${folder}/coupling_test.cpp
    ${folder}/started_window_test.h ${folder}/startup_test.cpp
    ${folder}/window_user.cpp ${folder}/window_user.h)
endfunction()
