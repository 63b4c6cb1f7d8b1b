# The Debian package: `cpack -G DEB` in the build directory (scripts/package.sh).
set(CPACK_PACKAGE_NAME sightmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sightmere")
set(CPACK_PACKAGE_CONTACT "Sightmere maintainers <maintainers@sightmere.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# English, then French; CPack indents it as the control file wants. Read here, since CPack
# escapes the apostrophes of a description file it reads itself.
file(READ ${PROJECT_SOURCE_DIR}/res/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${SIGHTMERE_WEB_ADDRESS}/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name or path at run time, so no linked library pulls them in: the design font's
# rendition and its substitute, and what the toolkit loads so (SIGHTMERE_PACKAGE_DEPENDS, with
# SIGHTMERE_PACKAGE_RECOMMENDS, from the toolkit's release).
list(PREPEND SIGHTMERE_PACKAGE_DEPENDS fonts-wine fonts-liberation2)
list(JOIN SIGHTMERE_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN SIGHTMERE_PACKAGE_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
set(CPACK_STRIP_FILES ON)

include(${CMAKE_CURRENT_LIST_DIR}/DebianDocuments.cmake)
include(CPack)
