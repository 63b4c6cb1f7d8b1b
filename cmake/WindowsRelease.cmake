# The Windows release, Sightmere-<version>-windows-x64.zip at the top of the build: the program
# and its bilingual read-me, with the line ends of Windows' editors.
find_program(ZIP_PROGRAM zip REQUIRED)
set(release_zip ${CMAKE_BINARY_DIR}/Sightmere-${PROJECT_VERSION}-windows-x64.zip)
set(release_files ${CMAKE_BINARY_DIR}/release)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/LISEZMOI-README.txt.in
  ${release_files}/LISEZMOI-README.txt @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${release_zip}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Sightmere> ${release_files}/Sightmere.exe
  COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/reproducible-zip.sh ${release_zip} ${release_files}
    Sightmere.exe LISEZMOI-README.txt
  DEPENDS Sightmere ${release_files}/LISEZMOI-README.txt
    ${PROJECT_SOURCE_DIR}/cmake/reproducible-zip.sh
  COMMENT "Zipping the Windows release"
  VERBATIM)
add_custom_target(windows_release ALL DEPENDS ${release_zip})
