# The game finds its assets at ../share/korvani from its own folder, so an installation can be moved as a whole.
# It lives in games/, where Debian's section "games" puts a game's program.
set(app_id com.example.Korvani)
configure_file(packaging/${app_id}.metainfo.xml.in ${app_id}.metainfo.xml @ONLY)

install(TARGETS korvani DESTINATION games)
install(DIRECTORY assets/ DESTINATION share/korvani)
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES assets/Icon/korvani.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/korvani.6 DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME korvani)
set(CPACK_PACKAGE_CONTACT "The Korvani developers <korvani@example.com>")
set(CPACK_PACKAGE_DESCRIPTION "Drag a shooting character past rows of numbered blocks, and spend the score on
guns, characters, upgrades and pet dragons.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time, and so is not seen among the linked libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl1, libgl1, libgl1-mesa-dri, fonts-noto-core, fonts-noto-cjk, fonts-quicksand")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
