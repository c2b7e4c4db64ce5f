# Installing the program as a desktop application, and its Debian package.
#
# The programs go to bin; the help file, which is the same on every architecture, to
# share/tolvex (the program looks beside itself first, as in the build folder, then there). The
# desktop entry opens ".tvs" member files, which get a MIME type of their own; icon and AppStream
# metadata make the program known to the desktop's menus and software centres. The manual pages
# are made at build time from the programs' own "--help" texts (cmake/TolvexManPage.cmake).
set(TOLVEX_APP_ID nl.tolvex.Tolvex)
# The same folder as SharedDataFolder in src/app/common/help_requests.h, seen from bin.
set(TOLVEX_DATA_DIR share/tolvex)
set(TOLVEX_DOC_DIR share/doc/tolvex)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tolvex tolvex-cli RUNTIME DESTINATION bin)
install(FILES ${TOLVEX_HELP_FILES} DESTINATION ${TOLVEX_DATA_DIR})
install(FILES ${packaging}/${TOLVEX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaging}/${TOLVEX_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging}/${TOLVEX_APP_ID}.mime.xml
  DESTINATION share/mime/packages RENAME ${TOLVEX_APP_ID}.xml)
install(FILES ${packaging}/${TOLVEX_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)

# Manual pages and the changelog, compressed as Debian wants them (no name or time inside).
find_program(TOLVEX_GZIP gzip REQUIRED)
set(manOut ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${manOut})
set(manPages)
foreach(program tolvex tolvex-cli)
  add_custom_command(
    OUTPUT ${manOut}/${program}.1.gz
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}>
      -DTEMPLATE=${packaging}/man/${program}.1.in -DVERSION=${PROJECT_VERSION}
      -DOUTPUT=${manOut}/${program}.1 -P ${CMAKE_SOURCE_DIR}/cmake/TolvexManPage.cmake
    COMMAND ${TOLVEX_GZIP} -9nf ${manOut}/${program}.1
    DEPENDS ${program} ${packaging}/man/${program}.1.in ${CMAKE_SOURCE_DIR}/cmake/TolvexManPage.cmake
    COMMENT "Making the manual page of ${program} from its --help text"
    VERBATIM)
  list(APPEND manPages ${manOut}/${program}.1.gz)
endforeach()
add_custom_command(
  OUTPUT ${manOut}/changelog.gz
  COMMAND ${TOLVEX_GZIP} -9nc ${packaging}/changelog > ${manOut}/changelog.gz
  DEPENDS ${packaging}/changelog)
add_custom_target(tolvex_docs ALL DEPENDS ${manPages} ${manOut}/changelog.gz)
install(FILES ${manPages} DESTINATION share/man/man1)
install(FILES ${packaging}/copyright ${manOut}/changelog.gz DESTINATION ${TOLVEX_DOC_DIR})
# The two example clubs: the one that computes with the proposed courts and the late evening.
install(FILES
  ${CMAKE_SOURCE_DIR}/examples/tc_de_kastanjelaan.tvs ${CMAKE_SOURCE_DIR}/examples/tc_de_kastanjelaan.cfg
  ${CMAKE_SOURCE_DIR}/examples/tc_de_kastanjelaan_laat.tvs
  ${CMAKE_SOURCE_DIR}/examples/tc_de_kastanjelaan_laat.cfg
  DESTINATION ${TOLVEX_DOC_DIR}/examples)

# The Debian package. The libraries the program links come from dpkg-shlibdeps; the plugins it
# loads at run time (the window system, the help file's database) and Qt's Dutch texts for the
# file, print and font dialogs are named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvex)
set(CPACK_PACKAGE_VENDOR "Tennis Tolvex")
set(CPACK_PACKAGE_CONTACT "Tennis Tolvex <tolvex@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ledenbestand en dubbelschema's voor de tennisclub")
# Lines within 80 characters: Debian's tools show them as they stand.
set(CPACK_PACKAGE_DESCRIPTION
  "Tennis Tolvex houdt het ledenbestand van een tennisclub bij en berekent uit
de leden die vanavond spelen een dubbelschema: ronden herendubbel en
damesdubbel, daarna gemengd dubbel, met overzichten om af te drukken en te
exporteren. De vensters en de Help zijn Nederlands.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_STRIP_FILES ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/TolvexDebInstalledSize.cmake)
include(CPack)
