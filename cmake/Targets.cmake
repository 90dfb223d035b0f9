# corvane_library(NAME [PUBLIC folders...] [PRIVATE libraries...])
#
# Makes the library NAME from every source file under the current folder. A script or shader that
# lies beside the sources is compiled in: `#include "x.lua.inc"` gives its text as a literal.
function(corvane_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})

    file(GLOB_RECURSE texts CONFIGURE_DEPENDS *.lua *.glsl *.json)
    foreach(path IN LISTS texts)
        cmake_path(GET path FILENAME file)
        file(READ ${path} text)
        file(CONFIGURE OUTPUT embedded/${file}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    endforeach()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded)
endfunction()

# Adds every folder below the current one that has a build file.
function(corvane_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# corvane_test(NAME libraries... [THREADED] [ENVIRONMENT VARIABLE=VALUE...])
#
# Makes NAME_test from the current folder. Each test runs in a process of its own; THREADED ones
# also run under the thread sanitizer. TEST_FOLDER names the folder, for its fixtures.
function(corvane_test name)
    cmake_parse_arguments(ARG "THREADED" "" "ENVIRONMENT" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_test ${sources})
    target_link_libraries(${name}_test PRIVATE ${ARG_UNPARSED_ARGUMENTS} test_support
                                               GTest::gmock_main)
    target_compile_definitions(${name}_test PRIVATE TEST_FOLDER="${CMAKE_CURRENT_SOURCE_DIR}")
    add_dependencies(tests ${name}_test)
    set(label ${name})
    if(ARG_THREADED)
        set(label ${name}-threaded)
        add_dependencies(threaded_tests ${name}_test)
    endif()
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS ${label}
                         ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()

# corvane_bench(NAME libraries...) makes NAME_bench from the current folder.
function(corvane_bench name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_bench ${sources})
    target_link_libraries(${name}_bench PRIVATE ${ARGN} bench_support)
    add_dependencies(benchmarks ${name}_bench)
endfunction()

# corvane_fuzz(NAME libraries...) makes NAME_fuzz from NAME.cpp, which defines
# LLVMFuzzerTestOneInput. Under CORVANE_FUZZ (a clang build) it is a libFuzzer program; otherwise
# it runs the inputs that it is given once each, and the test fuzz.NAME replays corpus/NAME.
function(corvane_fuzz name)
    add_executable(${name}_fuzz ${name}.cpp)
    target_link_libraries(${name}_fuzz PRIVATE ${ARGN})
    target_include_directories(${name}_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
    if(CORVANE_FUZZ)
        target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzz_targets ${name}_fuzz)
    else()
        target_link_libraries(${name}_fuzz PRIVATE fuzz_replay)
        add_test(NAME fuzz.${name} COMMAND ${name}_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
        set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz)
        add_dependencies(tests ${name}_fuzz)
    endif()
endfunction()
