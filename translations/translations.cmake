# Kadrel's translations: translations/kadrel_LANG.ts, made by
# scripts/update-translations and filled in with Qt Linguist, built to
# kadrel_LANG.qm in build/translations, where the program in build/ finds
# them, and installed to share/kadrel/translations, where the installed
# lib/kadrel/kadrel finds them. Included from the top-level CMakeLists.txt
# so that build/translations holds the .qm files alone.
include(GNUInstallDirs)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/LANGUAGES kadrel_languages REGEX "^[A-Za-z_]+$")
set(kadrel_ts_files "")
foreach(language ${kadrel_languages})
  list(APPEND kadrel_ts_files ${CMAKE_CURRENT_LIST_DIR}/kadrel_${language}.ts)
endforeach()
set_source_files_properties(${kadrel_ts_files} PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/translations)
qt_add_lrelease(kadrel TS_FILES ${kadrel_ts_files} QM_FILES_OUTPUT_VARIABLE kadrel_qm_files)
install(FILES ${kadrel_qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/kadrel/translations)

# `cmake --build build --target update_translations` does what the script does.
add_custom_target(update_translations
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/update-translations
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  USES_TERMINAL
  VERBATIM)
