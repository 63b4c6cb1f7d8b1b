# The same sources give the same binaries wherever and whenever they are built: no source or
# build folder path is kept in what the compiler writes, and no Windows program carries the
# time of its link in its header.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()
