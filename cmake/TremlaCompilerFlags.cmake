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

# tremla_library(NAME SOURCES... [LIBS ...]) makes one static library per subsystem.
function(tremla_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE tremla_warnings)
endfunction()

# tremla_ui(TARGET FILE.ui...) compiles interface files kept in resources/ into ui_*.h headers
# that the target's sources include.
function(tremla_ui target)
  qt6_wrap_ui(_headers ${ARGN})
  target_sources(${target} PRIVATE ${_headers})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
