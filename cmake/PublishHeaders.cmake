# A target publishes its own headers only: the headers of the calling folder appear, as
# links, under <folder>/ in an include root that holds nothing else, so "folder/Header.h" is
# the one spelling that works and a layer cannot reach the headers of one above it.
function(sightmere_publish_headers target scope folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
