# cmake -DMODE=desktop-entry|metainfo|installed-tree ... -P CheckDesktopFiles.cmake
# Prints "SKIPPED: ..." when a checking tool is not installed.
cmake_minimum_required(VERSION 3.25)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)

macro(require_tool var name)
  if(NOT ${var})
    message("SKIPPED: ${name} is not installed")
    return()
  endif()
endmacro()

# Runs a command and fails on a non-zero exit or on any error or warning it prints; hints and
# infos are allowed.
function(run_checked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGV0} exited with ${rc}")
  endif()
  if("${out}${err}" MATCHES "(^|\n)[ \t]*(E|W): |error: |warning: ")
    message(FATAL_ERROR "${ARGV0} reported errors or warnings")
  endif()
endfunction()

function(validate_desktop_entry file)
  require_tool(DESKTOP_FILE_VALIDATE desktop-file-validate)
  run_checked(${DESKTOP_FILE_VALIDATE} ${file})
endfunction()

if(MODE STREQUAL "desktop-entry")
  validate_desktop_entry(${DESKTOP_FILE})
elseif(MODE STREQUAL "metainfo")
  require_tool(APPSTREAMCLI appstreamcli)
  run_checked(${APPSTREAMCLI} validate --pedantic --no-net ${METAINFO_FILE})
elseif(MODE STREQUAL "installed-tree")
  require_tool(APPSTREAMCLI appstreamcli)
  file(REMOVE_RECURSE ${TREE})
  execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component desktop --prefix ${TREE}/usr
    RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "installing the desktop files failed (${rc})")
  endif()
  run_checked(${APPSTREAMCLI} validate-tree --no-net ${TREE})

  file(GLOB entries ${TREE}/usr/share/applications/*.desktop)
  list(LENGTH entries count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one installed desktop entry, found: ${entries}")
  endif()
  validate_desktop_entry(${entries})
  file(STRINGS ${entries} icon_line REGEX "^Icon=")
  string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
  foreach(icon_file scalable/apps/${icon}.svg 48x48/apps/${icon}.png 256x256/apps/${icon}.png)
    if(NOT EXISTS ${TREE}/usr/share/icons/hicolor/${icon_file})
      message(FATAL_ERROR "the desktop entry's icon \"${icon}\" is not installed as ${icon_file}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "unknown MODE \"${MODE}\"")
endif()
