# The documents a Debian user finds: the manual page sightmere(1), and in
# /usr/share/doc/sightmere the licence in Debian's machine-readable form and the changelog.
# Compressed as Debian does it, at the best ratio and without a time stamp.

set(SIGHTMERE_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
set(debian_documents ${CMAKE_BINARY_DIR}/debian-documents)

# The changelog's newest entry is the release being built.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^${CPACK_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog has no entry for version ${PROJECT_VERSION} on top")
endif()

# The copyright file takes its holder and terms from LICENSE: the first line names the holder,
# the paragraphs after it are the terms, indented with a full stop for each blank line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "^Copyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE does not start with its copyright line")
endif()
set(SIGHTMERE_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " SIGHTMERE_LICENCE_TERMS "${terms}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${debian_documents}/copyright @ONLY)
install(FILES ${debian_documents}/copyright DESTINATION ${SIGHTMERE_DOC_DIR})

# compress_document(SOURCE NAME): NAME.gz in the build tree, made from SOURCE.
function(compress_document source name)
  set(compressed ${debian_documents}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${debian_documents}/${name}
    COMMAND gzip -9nf ${debian_documents}/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  string(MAKE_C_IDENTIFIER "${name}_gz" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
endfunction()

compress_document(${PROJECT_SOURCE_DIR}/packaging/changelog changelog)
install(FILES ${debian_documents}/changelog.gz DESTINATION ${SIGHTMERE_DOC_DIR})
# The manual page names the configured web site.
configure_file(${PROJECT_SOURCE_DIR}/res/sightmere.1.in ${CMAKE_BINARY_DIR}/sightmere.1 @ONLY)
compress_document(${CMAKE_BINARY_DIR}/sightmere.1 sightmere.1)
install(FILES ${debian_documents}/sightmere.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
