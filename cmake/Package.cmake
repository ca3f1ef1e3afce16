# The Debian package: talmaro_<version>_<arch>.deb, its dependencies found by dpkg-shlibdeps
# from the libraries the programs link. scripts/package builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talmaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Talmaro developers <dev@talmaro.invalid>")
set(CPACK_PACKAGE_VENDOR "Talmaro developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program of the Sondex soil penetration logger")
set(CPACK_PACKAGE_DESCRIPTION
"Talmaro prepares measurement plans for the Sondex penetration logger, a
hand-held soil cone penetrometer, and sends them over a serial line; it
downloads what was measured into .pen files, shows the penetration curves
plot by plot, analyses compaction by layer, and prints and exports the
results. talmaro-cli does the same jobs from a terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in the languages of the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://talmaro.invalid/")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
