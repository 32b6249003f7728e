# A Debian package of the installed files: `cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr (see `make package`).
if(DEFINED TREMLA_PRODUCT_URL)
  set(_tremla_homepage "${TREMLA_PRODUCT_URL}")
else()
  set(_tremla_homepage "https://tremla.org/")
endif()

# Debian wants /usr/share/doc/<package>/copyright, here in its machine-readable format with
# LICENSE as the Expat text, and a changelog, compressed without a time stamp.
set(_debian ${CMAKE_CURRENT_SOURCE_DIR}/resources/debian)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE _licence)
string(REGEX REPLACE "^.*\n(Permission is hereby granted)" "\\1" _licence "${_licence}")
string(STRIP "${_licence}" _licence)
string(REGEX REPLACE "\n\n" "\n.\n" _licence "${_licence}")
string(REPLACE "\n" "\n " _licence "${_licence}")
set(TREMLA_LICENSE_TEXT " ${_licence}")
configure_file(${_debian}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tremla)

# The changelog's newest entry must be the version built.
file(STRINGS ${_debian}/changelog _newest LIMIT_COUNT 1)
if(NOT _newest MATCHES "^tremla \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "resources/debian/changelog begins with \"${_newest}\", "
                      "not an entry for version ${PROJECT_VERSION}")
endif()
find_program(GZIP gzip REQUIRED)
set(_changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${_changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${_debian}/changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
  COMMAND ${GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
  DEPENDS ${_debian}/changelog
  VERBATIM)
add_custom_target(tremla_changelog ALL DEPENDS ${_changelog})
install(FILES ${_changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tremla)

# A stripped install (CPack's) also drops the compiler's ident section from the programs, as
# Debian's own package tools do; CPack's strip leaves it.
foreach(_program ${CMAKE_INSTALL_BINDIR}/tremla ${CMAKE_INSTALL_LIBEXECDIR}/tremla/tremla-window)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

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
# bash-completion loads the completion; without it only the shell's own completion applies.
# Qt's own translations give its standard buttons and dialogs the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "geoclue-2.0, bash-completion, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
