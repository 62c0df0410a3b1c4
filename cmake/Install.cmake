# The game finds its assets at ../share/korvani from its own folder, so an installation can be moved as a whole.
# It lives in games/, where Debian's section "games" puts a game's program.
set(app_id com.example.Korvani)
configure_file(packaging/${app_id}.metainfo.xml.in ${app_id}.metainfo.xml @ONLY)

# A new version needs its own entry at the top of the changelog.
file(STRINGS packaging/changelog newest_entry LIMIT_COUNT 1)
string(REGEX MATCH "^korvani \\(([^)]+)\\)" newest_entry "${newest_entry}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog does not begin with an entry for ${PROJECT_VERSION}")
endif()

# Debian wants the manual and the changelog compressed as its own tools would: at the best level, without a time stamp.
function(korvani_compress source)
    cmake_path(GET source FILENAME name)
    execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${source} OUTPUT_FILE ${PROJECT_BINARY_DIR}/${name}.gz
        COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
korvani_compress(packaging/korvani.6)
korvani_compress(packaging/changelog)

install(TARGETS korvani DESTINATION games)
install(DIRECTORY assets/ DESTINATION share/korvani)
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES assets/Icon/korvani.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/korvani.6.gz DESTINATION share/man/man6)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION share/doc/korvani)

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
# Links open in the browser through xdg-utils. SDL shows why the game cannot start with zenity, or else on X11 in a
# box of its own, which needs the X server's core fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, zenity | xfonts-base")
include(CPack)
