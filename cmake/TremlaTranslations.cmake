# The window program's translations: one .ts file a language in resources/translations, made into
# .qm files by lrelease and embedded as the resource "translations" (prefix /i18n) of a target.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(TREMLA_LANGUAGES de es fr it ja tr)
set(TREMLA_TS_DIR ${PROJECT_SOURCE_DIR}/resources/translations)

# The files whose texts the window shows: every library's sources and the interface files. The
# command line's own texts (options, help, messages) stay English and are left out.
function(tremla_translated_sources out)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
       ${PROJECT_SOURCE_DIR}/resources/*.ui)
  list(FILTER _sources EXCLUDE REGEX "/src/cli/(CommandLine|QueryOptions|ListCommand|QueryCommand|TremlaCommand|main)\\.")
  list(SORT _sources)
  set(${out} ${_sources} PARENT_SCOPE)
endfunction()

# tremla_translations(TARGET) embeds the .qm files in TARGET (as the resource "translations") and
# adds the target tremla_update_translations, which refreshes the .ts files from the sources.
function(tremla_translations target)
  set(_ts "")
  foreach(_language IN LISTS TREMLA_LANGUAGES)
    list(APPEND _ts ${TREMLA_TS_DIR}/tremla_${_language}.ts)
  endforeach()
  set(_all_ts ${_ts})
  set_source_files_properties(${_all_ts} PROPERTIES
    OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
  qt6_add_translation(_qm ${_all_ts} OPTIONS -silent)

  set(_qrc ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc)
  set(_entries "")
  foreach(_file IN LISTS _qm)
    get_filename_component(_name ${_file} NAME)
    string(APPEND _entries "    <file alias=\"${_name}\">${_file}</file>\n")
  endforeach()
  file(CONFIGURE OUTPUT ${_qrc}
       CONTENT "<RCC>\n  <qresource prefix=\"/i18n\">\n${_entries}  </qresource>\n</RCC>\n"
       @ONLY)
  set_source_files_properties(${_qrc} PROPERTIES SKIP_AUTORCC ON)
  qt6_add_resources(_rcc ${_qrc})
  target_sources(${target} PRIVATE ${_rcc})

  tremla_translated_sources(_sources)
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/translated-sources.lst)
  list(JOIN _sources "\n" _lines)
  file(CONFIGURE OUTPUT ${_list} CONTENT "${_lines}\n" @ONLY)
  add_custom_target(tremla_update_translations
    COMMAND Qt6::lupdate -silent -locations none -no-obsolete -I ${PROJECT_SOURCE_DIR}/src
            @${_list} -ts ${_ts}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Refreshing the translation sources from the code"
    VERBATIM)
  set(TREMLA_TRANSLATED_SOURCES_LIST ${_list} CACHE INTERNAL "the files lupdate reads")
endfunction()
