# A Debian package of the installed files: `cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr (see `make package`).
if(DEFINED TREMLA_PRODUCT_URL)
  set(_tremla_homepage "${TREMLA_PRODUCT_URL}")
else()
  set(_tremla_homepage "https://tremla.org/")
endif()

# Debian wants the licence as /usr/share/doc/<package>/copyright.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tremla
  RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tremla)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tremla developers")
set(CPACK_PACKAGE_CONTACT "The Tremla developers <feedback@tremla.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "USGS earthquake feed viewer")
set(CPACK_PACKAGE_HOMEPAGE_URL "${_tremla_homepage}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tremla developers <feedback@tremla.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary is the first line of the control file's description; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tremla lists the earthquakes of the USGS real-time summary feeds in a
sortable, searchable table that reloads itself, with a detail window that
warns of strong or nearby quakes and tsunamis, a map, and the distance from
the user's position to every earthquake.")
# Library dependencies come from dpkg-shlibdeps; the Qt plug-ins are loaded at run time, so they
# are named here: the window-system plug-ins and the position sources.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6positioning6-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "geoclue-2.0")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
