# scripts/packages.txt lists the Debian packages that provide these.
find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(GIF REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 pangocairo)
# Their feature macros are ones that a C++ compiler already implies, and would rule out the shared precompiled header.
set_target_properties(PkgConfig::MEDIA PROPERTIES INTERFACE_COMPILE_OPTIONS "")
