# The Debian package (cmake --build build --target package): the program folder goes to /usr/lib/dorvane as the
# programs expect it (span.cfg, pal/, plugins/, language modules and help beside the programs), the programs are
# linked into /usr/bin, and the desktop gets the menu entries, the file types and the icon. The configuration
# goes to ~/.config/dorvane, since an installed program folder is not writable.
include(GNUInstallDirs)
set(DORVANE_INSTALL_DIR lib/dorvane)

install(TARGETS Dorvane2 slicer3d zarn RUNTIME DESTINATION ${DORVANE_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/span.cfg ${DORVANE_PROGRAM_LANGUAGE_MODULES} DESTINATION ${DORVANE_INSTALL_DIR})
# Plug-in language modules sit beside their libraries.
install(DIRECTORY ${DORVANE_PLUGIN_DIR}/ DESTINATION ${DORVANE_INSTALL_DIR}/plugins
  FILES_MATCHING PATTERN "*.so" PATTERN "*.RUS")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/pal DESTINATION ${DORVANE_INSTALL_DIR})
install(DIRECTORY ${DORVANE_BIN_DIR}/help DESTINATION ${DORVANE_INSTALL_DIR})

set(links_dir ${CMAKE_BINARY_DIR}/package_links)
file(MAKE_DIRECTORY ${links_dir})
foreach(program Dorvane2 slicer3d zarn)
  file(CREATE_LINK ../${DORVANE_INSTALL_DIR}/${program} ${links_dir}/${program} SYMBOLIC)
  install(FILES ${links_dir}/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/dorvane2.desktop ${CMAKE_SOURCE_DIR}/data/desktop/slicer3d.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/dorvane2-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME dorvane2.xml)
install(FILES ${CMAKE_SOURCE_DIR}/src/shell/pictures/JEB2_300.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME dorvane2.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Dorvane developers <dorvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ground-penetrating radar: acquisition, radargrams, processing, depth slices")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Dorvane2 acquires ground-penetrating radar profiles from the control unit over a serial port, shows them\n\
 as radargrams, processes them with plug-in tools, exports and prints them. slicer3d builds depth slices of\n\
 parallel profiles; zarn does the same work from the command line. English and Russian.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the libraries the programs and plug-ins link, with their versions
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")  # the manual in the browser; Qt's own dialogs in Russian
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
