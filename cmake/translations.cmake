# The Russian language modules: each translation source data/translations/NAME_ru.ts becomes NAME.RUS beside the
# program or plug-in library it translates (Dorvane2.RUS, slicer3d.RUS, plugins/Abs.RUS, ...).
# scripts/update_translations refreshes the sources from the code; the test "translations_complete" fails while
# any text is left untranslated, "translations_current" while a text of the code is missing from the sources.
set(DORVANE_PROGRAM_TRANSLATIONS Dorvane2 slicer3d)
set(DORVANE_PLUGIN_TRANSLATIONS Abs Comparator Likener Depthgain Quibo Dzt Dt1 Rd3 SegY)
set(DORVANE_TRANSLATION_SOURCES)
set(DORVANE_LANGUAGE_MODULES)
set(DORVANE_PROGRAM_LANGUAGE_MODULES)  # those beside the programs, not the plug-ins
foreach(name IN LISTS DORVANE_PROGRAM_TRANSLATIONS DORVANE_PLUGIN_TRANSLATIONS)
  set(source ${CMAKE_SOURCE_DIR}/data/translations/${name}_ru.ts)
  if(name IN_LIST DORVANE_PLUGIN_TRANSLATIONS)
    set(module ${DORVANE_PLUGIN_DIR}/${name}.RUS)
  else()
    set(module ${DORVANE_BIN_DIR}/${name}.RUS)
    list(APPEND DORVANE_PROGRAM_LANGUAGE_MODULES ${module})
  endif()
  add_custom_command(OUTPUT ${module}
    COMMAND Qt6::lrelease -silent ${source} -qm ${module}
    DEPENDS ${source}
    COMMENT "Language module ${name}.RUS")
  list(APPEND DORVANE_TRANSLATION_SOURCES ${source})
  list(APPEND DORVANE_LANGUAGE_MODULES ${module})
endforeach()
add_custom_target(dorvane_translations ALL DEPENDS ${DORVANE_LANGUAGE_MODULES})
add_dependencies(dorvane_translations dorvane_data)

if(DORVANE_WITH_TESTS)
  add_test(NAME translations_complete
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/check_translations $<TARGET_FILE:Qt6::lrelease> ${DORVANE_TRANSLATION_SOURCES})
  add_test(NAME translations_current COMMAND ${CMAKE_SOURCE_DIR}/scripts/update_translations --check)
endif()
