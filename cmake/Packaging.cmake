# The Debian package: `cpack -G DEB` in the build directory.
set(CPACK_PACKAGE_NAME sightmere)
set(CPACK_PACKAGE_VENDOR "Sightmere")
set(CPACK_PACKAGE_CONTACT "Sightmere maintainers <maintainers@sightmere.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${SIGHTMERE_WEB_ADDRESS}/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font is loaded from its file at run time, so no library pulls it in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
set(CPACK_STRIP_FILES ON)
include(CPack)
