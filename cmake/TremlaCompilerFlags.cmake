# Warnings for all of our own targets; errors in CI (TREMLA_WERROR).
add_library(tremla_warnings INTERFACE)
target_compile_options(tremla_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TREMLA_WERROR)
  target_compile_options(tremla_warnings INTERFACE -Werror)
endif()

# float-cast-overflow is not part of GCC's "undefined"; feed numbers are narrowed everywhere.
if(TREMLA_SANITIZE OR TREMLA_FUZZ)
  set(_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
# Coverage feedback for libFuzzer in every library; only the fuzz targets link its main().
if(TREMLA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# tremla_library(NAME SOURCES... [LIBS ...]) makes the one static library of a folder of src/.
# LIBS are exactly the libraries whose headers its sources include (the layout test checks it).
function(tremla_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE tremla_warnings)
  set_property(GLOBAL APPEND PROPERTY TREMLA_LAYOUT_TARGETS ${name})
endfunction()

# tremla_program(NAME SOURCES... LIBS ...) makes a program beside a folder's library, held to
# the same rule for its LIBS.
function(tremla_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tremla_warnings)
  # Both programs in one folder of the build tree, where the command finds the window program
  # beside itself.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  set_property(GLOBAL APPEND PROPERTY TREMLA_LAYOUT_TARGETS ${name})
endfunction()

# tremla_write_layout_table(FILE) writes a line for every library and program made above:
# name, folder, what it links, its C++ sources in src/ and its interface files, tab-separated,
# lists split by ";".
# The layout test reads it beside the sources' include lines.
function(tremla_write_layout_table file)
  get_property(_targets GLOBAL PROPERTY TREMLA_LAYOUT_TARGETS)
  set(_text "")
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    get_target_property(_folder ${_target} SOURCE_DIR)
    get_target_property(_links ${_target} LINK_LIBRARIES)
    list(REMOVE_ITEM _links tremla_warnings)
    get_target_property(_sources ${_target} SOURCES)
    set(_files "")
    set(_src ${PROJECT_SOURCE_DIR}/src)
    foreach(_source IN LISTS _sources)
      cmake_path(ABSOLUTE_PATH _source BASE_DIRECTORY ${_folder} NORMALIZE OUTPUT_VARIABLE _path)
      cmake_path(IS_PREFIX _src ${_path} NORMALIZE _ours)
      if(_ours AND _path MATCHES "\\.(cpp|h)$")
        list(APPEND _files ${_path})
      endif()
    endforeach()
    get_target_property(_forms ${_target} TREMLA_UI_FILES)
    if(_forms)
      list(APPEND _files ${_forms})
    endif()
    string(APPEND _text "${_target}\t${_type}\t${_folder}\t${_links}\t${_files}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${_text}" @ONLY)
endfunction()

# tremla_ui(TARGET FILE.ui...) compiles interface files kept in resources/ into ui_*.h headers
# that the target's sources include.
function(tremla_ui target)
  qt6_wrap_ui(_headers ${ARGN})
  # The headers of their custom widgets are includes of the target too.
  set_property(TARGET ${target} APPEND PROPERTY TREMLA_UI_FILES ${ARGN})
  target_sources(${target} PRIVATE ${_headers})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
