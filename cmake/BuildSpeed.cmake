# What keeps the sanitized debug build quick on a small machine.
#
# Linking: lld links the sanitized programs, with their debug information, several times
# faster than the default linker; every test program links most of the game.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" YI_HAVE_LLD)
if(YI_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# Parsing: every file reads the same standard and glm headers (and every test gtest's); they
# are compiled once per kind of target and reused. Only headers that do not change with our
# code go in, so an edit never rebuilds them.
# Optimised builds go without: their time is in the optimiser, and g++ 12 at -O3 warns of
# impossible overflows in std::string copies when the headers come precompiled.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    option(YI_PCH "Precompile the standard, glm and gtest headers" ON)
else()
    option(YI_PCH "Precompile the standard, glm and gtest headers" OFF)
endif()
# A precompiled header is refused where a macro it might read is defined otherwise: SDL's and
# curl's flags define these two for some targets, so every target defines them.
if(YI_PCH AND NOT YI_FUZZ)
    add_compile_definitions(_REENTRANT _DEFAULT_SOURCE)
endif()

set(YI_PCH_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <set>
    <string> <string_view> <unordered_map> <utility> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)
set(YI_PCH_TEST_HEADERS ${YI_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

function(yi_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        yi_targets_below(${sub} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every target exists. A precompiled header holds only where the flags match
# the ones it was made with: the game's libraries and programs share one, the tests another
# (they see gtest's definitions); the fuzz targets keep their own flags and go without.
function(yi_precompile_headers)
    if(NOT YI_PCH OR YI_FUZZ)
        return()
    endif()
    find_package(glm REQUIRED)
    file(WRITE ${CMAKE_BINARY_DIR}/yi_pch.cpp "// The anchor of a precompiled header.\n")
    add_library(yi_pch_code STATIC ${CMAKE_BINARY_DIR}/yi_pch.cpp)
    target_link_libraries(yi_pch_code PRIVATE glm::glm)
    target_precompile_headers(yi_pch_code PRIVATE ${YI_PCH_HEADERS})
    set(kinds code)
    if(YI_TESTS)
        find_package(GTest REQUIRED)
        add_library(yi_pch_tests STATIC ${CMAKE_BINARY_DIR}/yi_pch.cpp)
        target_link_libraries(yi_pch_tests PRIVATE glm::glm GTest::gtest GTest::gmock)
        target_precompile_headers(yi_pch_tests PRIVATE ${YI_PCH_TEST_HEADERS})
        list(APPEND kinds tests)
    endif()
    yi_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY|SHARED_LIBRARY)$" OR target MATCHES "^yi_pch_")
            continue()
        endif()
        # A library that narrows the C library's features (SDL_mixer's flags define
        # _XOPEN_SOURCE) sees other standard headers: such a target parses its own.
        get_target_property(libs ${target} LINK_LIBRARIES)
        set(narrowed FALSE)
        foreach(lib IN LISTS libs)
            if(TARGET ${lib})
                get_target_property(flags ${lib} INTERFACE_COMPILE_OPTIONS)
                get_target_property(defines ${lib} INTERFACE_COMPILE_DEFINITIONS)
                if("${flags};${defines}" MATCHES "_(XOPEN|POSIX_C|ISOC[0-9]+)_SOURCE")
                    set(narrowed TRUE)
                endif()
            endif()
        endforeach()
        if(narrowed)
            continue()
        endif()
        get_target_property(source ${target} SOURCE_DIR)
        string(FIND "${source}/" "${CMAKE_SOURCE_DIR}/tests/" at)
        if(at EQUAL 0)
            if("tests" IN_LIST kinds)
                target_precompile_headers(${target} REUSE_FROM yi_pch_tests)
            endif()
        else()
            target_precompile_headers(${target} REUSE_FROM yi_pch_code)
        endif()
    endforeach()
endfunction()
