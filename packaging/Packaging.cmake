# Installing the game like any Linux game, and its Debian package (scripts/package):
#   /usr/games/pairsiege                         the binary
#   /usr/share/games/pairsiege/{content,Texts}   what it reads (found beside the prefix, see AssetFolders)
#   /usr/share/applications, icons, metainfo, man6   what desktops and package tools look for
# The icon and the man page are made by the game itself: the icon by its own picture code
# (pairsiege export-icon) once it is built, the man page from its --help (help2man) when packaged.
include(GNUInstallDirs)

set(PS_PACKAGING ${PS_ROOT}/packaging)
set(PS_ICONS ${CMAKE_BINARY_DIR}/icons)
set(PS_METAINFO_ID org.pairsiege.PairSiege)

add_custom_command(OUTPUT ${PS_ICONS}/hicolor/512x512/apps/pairsiege.png
  COMMAND pairsiege export-icon ${PS_ICONS} >/dev/null
  DEPENDS pairsiege
  COMMENT "Drawing the game's icons")
set(PS_PACKAGE_FILES ${PS_ICONS}/hicolor/512x512/apps/pairsiege.png)

# The man page is the installed binary's own --help, written once the package's files are staged
# (so it names the installed content folder, not this build's).
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(CPACK_PRE_BUILD_SCRIPTS ${PS_PACKAGING}/WriteManPage.cmake)
  set(CPACK_PS_HELP2MAN ${HELP2MAN})
else()
  message(STATUS "help2man not found: the package goes without a man page (scripts/setup installs it)")
endif()
add_custom_target(pairsiege_package_files ALL DEPENDS ${PS_PACKAGE_FILES})

configure_file(${PS_PACKAGING}/${PS_METAINFO_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${PS_METAINFO_ID}.metainfo.xml @ONLY)

install(TARGETS pairsiege RUNTIME DESTINATION games)
install(DIRECTORY ${PS_ROOT}/assets/content ${PS_ROOT}/assets/Texts DESTINATION share/games/pairsiege)
install(FILES ${PS_PACKAGING}/pairsiege.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${PS_METAINFO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PS_ICONS}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pairsiege)
set(CPACK_PACKAGE_VENDOR "The Pair Siege developers")
set(CPACK_PACKAGE_CONTACT "The Pair Siege developers <pairsiege@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory duel of two towers")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Two towers face each other across a board of face-down tiles. Turn two tiles: a matching\n"
    "pair fires its spell at the enemy tower or protects yours, and you play again. Every round\n"
    "doubles the damage. Bring the enemy tower down before yours falls.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links, as dpkg-shlibdeps reads them off it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened at run time rather than linked (the web client's first request), so shlibdeps cannot see
# them: the web client for the country lookup, the sound mixer (opened with the first sound device),
# the GL loader SDL opens, the font the game draws with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libsdl2-mixer-2.0-0, libgl1, fonts-dejavu-core")
# Mesa's drivers (a machine with a vendor's driver has its own) and the opener of the privacy page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, xdg-utils")
include(CPack)
