# Installation with the GNU folder layout: the programs in bin, the delivered files in
# share/talmaro (where the programs look for them, see deliveredFolderCandidates), and what a
# Linux desktop needs to list the program, show its icon, know its file types and open them.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/talmaro)

set(TALMARO_DIST ${CMAKE_SOURCE_DIR}/dist)
set(TALMARO_APP_ID org.talmaro.Talmaro)

if(TARGET talmaro-cli)
  install(TARGETS talmaro-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS talmaro_geo_module LIBRARY DESTINATION ${TALMARO_MODULE_DIR})
if(TARGET talmaro)
  install(TARGETS talmaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/lang/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talmaro/lang
        FILES_MATCHING PATTERN "*.txt")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talmaro/examples
        FILES_MATCHING PATTERN "*.pen" PATTERN "*.pla")
if(TALMARO_QM_FILES)
  install(FILES ${TALMARO_QM_FILES}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/talmaro/translations)
endif()

install(FILES ${TALMARO_DIST}/linux/${TALMARO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TALMARO_DIST}/linux/${TALMARO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TALMARO_DIST}/linux/talmaro-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME talmaro.xml)
install(FILES ${TALMARO_DIST}/linux/talmaro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${TALMARO_DIST}/linux/icons/talmaro-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME talmaro.png)
endforeach()

# Manual pages, compressed as Debian wants them (gzip -n: no name or time stamp inside, so the
# package is reproducible).
find_program(TALMARO_GZIP gzip REQUIRED)
foreach(page talmaro talmaro-cli)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${TALMARO_GZIP} -9nc ${TALMARO_DIST}/man/${page}.1 > ${CMAKE_BINARY_DIR}/man/${page}.1.gz
    DEPENDS ${TALMARO_DIST}/man/${page}.1
    VERBATIM)
  list(APPEND TALMARO_MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${TALMARO_MAN_PAGES})
install(FILES ${TALMARO_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# What Debian wants of every package: the copyright file and the changelog, compressed.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND ${TALMARO_GZIP} -9nc ${TALMARO_DIST}/debian/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DEPENDS ${TALMARO_DIST}/debian/changelog
  VERBATIM)
add_custom_target(package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${TALMARO_DIST}/debian/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
