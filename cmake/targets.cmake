# The three kinds of target. Each takes every .cpp below its folder, so a new file needs no change here.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

set(KW_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <numeric> <optional> <ranges>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

function(kw_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${KW_STANDARD_HEADERS} ${ARG_HEADERS})
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_LINK})
endfunction()

kw_precompiled(kw_headers)
kw_precompiled(kw_test_headers HEADERS <gtest/gtest.h> <gmock/gmock.h> LINK GTest::gmock)

if(KW_SANITIZERS MATCHES address)
    set(KW_IN_EVERY_PROGRAM ${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.cpp)
endif()

# Every .cpp below this folder whose relative path does not match `except`.
function(kw_sources out except)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(except)
        list(FILTER sources EXCLUDE REGEX ${except})
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# kw_library(<name> [EXCEPT <regex>] [PUBLIC <libraries>] [PRIVATE <libraries>]) makes kw_<name>.
function(kw_library name)
    cmake_parse_arguments(ARG "" "EXCEPT" "PUBLIC;PRIVATE" ${ARGN})
    kw_sources(sources "${ARG_EXCEPT}")
    add_library(kw_${name} STATIC ${sources})
    target_include_directories(kw_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kw_${name} PUBLIC fmt::fmt ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(kw_${name} REUSE_FROM kw_headers)
endfunction()

# kw_program(<name> SOURCES <files> LINK <libraries>)
function(kw_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${KW_IN_EVERY_PROGRAM})
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_LINK})
    target_precompile_headers(${name} REUSE_FROM kw_headers)
endfunction()

# kw_tests(<name> <libraries> [ONLY <files>]) makes <name>_tests, whose tests carry the label <name>.
function(kw_tests name)
    cmake_parse_arguments(ARG "" "" "ONLY" ${ARGN})
    if(NOT ARG_ONLY)
        kw_sources(ARG_ONLY "")
    endif()
    add_executable(${name}_tests ${ARG_ONLY} ${KW_IN_EVERY_PROGRAM})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARG_UNPARSED_ARGUMENTS} fmt::fmt GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name}_tests REUSE_FROM kw_test_headers)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES LABELS ${name})
endfunction()

# Adds every sub-folder that has a CMakeLists.txt.
function(kw_add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
