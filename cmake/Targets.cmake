# The headers that nearly every file reads, compiled once for all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(korvani_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(korvani_precompiled PRIVATE fmt::fmt glm::glm)
target_precompile_headers(korvani_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every source file under the folders that follow it.
function(korvani_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${target} REUSE_FROM korvani_precompiled)
endfunction()

# One layer of the game, as the library korvani_<name>.
function(korvani_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;PUBLIC;PRIVATE")
    add_library(korvani_${name} STATIC)
    korvani_sources(korvani_${name} ${LAYER_FOLDERS})
    target_link_libraries(korvani_${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
endfunction()
