set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave members out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
# Prices and hit points are single-precision formulas whose rounding must not depend on the processor.
add_compile_options(-ffp-contract=off -pthread)
add_link_options(-pthread)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 sees overlaps and overflows inside std::string and std::vector that are not there.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-maybe-uninitialized -Wno-array-bounds)
    if(CMAKE_UNITY_BUILD)
        # It also takes a joined source file for a header.
        add_compile_options(-Wno-subobject-linkage)
    endif()
endif()

if(KORVANI_SANITIZE)
    add_compile_options(-fsanitize=${KORVANI_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # clang 14 cannot compile a coroutine with this one check on.
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KORVANI_SANITIZE})
endif()

if(KORVANI_SANITIZE MATCHES "address")
    add_library(korvani_leak_rules OBJECT cmake/LeakRules.cpp)
    link_libraries($<TARGET_OBJECTS:korvani_leak_rules>)
endif()
