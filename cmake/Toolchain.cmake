set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(CORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")

# Layouts depend on exact single precision, so no fused multiply-add.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside its own standard library once that is inlined.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                        -Wno-stringop-overflow -Wno-stringop-overread -Wno-use-after-free)
else()
    # Where a component's method shares a name with its base's, hiding that one is intended.
    add_compile_options(-Wno-overloaded-virtual)
endif()

if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=${CORVANE_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${CORVANE_SANITIZE})
    if(CORVANE_SANITIZE MATCHES "fuzzer" AND CORVANE_SANITIZE MATCHES "undefined")
        # clang 14 cannot emit the function-type check beside coverage in some coroutines.
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # mold 1.10 may start the read-only-after-relocation range on a page that it leaves unmapped, and
    # the loader then refuses the program; page-aligned segments never share a page.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
