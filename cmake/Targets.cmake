# How a folder becomes a target. Sources are every .cpp file below the folder.

# Makes a target that only holds a precompiled header, for others to reuse.
function(zevrin_add_precompiled_header target)
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    target_link_libraries(${target} PRIVATE zevrin_juce)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
    target_precompile_headers(${target} PRIVATE
        <juce_audio_utils/juce_audio_utils.h> <juce_dsp/juce_dsp.h> <numbers> <optional> <ranges> <span> ${ARGN})
endfunction()

zevrin_add_precompiled_header(zevrin_pch)

function(zevrin_configure_target target pch)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC zevrin_juce ${ARGN})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_compile_options(${target} PRIVATE ${ZEVRIN_WARNINGS} $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
    target_precompile_headers(${target} REUSE_FROM ${pch})

    # Optimising sanitized code takes several times as long as compiling it, and pays only where samples are worked on.
    # Clang would refuse the precompiled header for its other level, which changes nothing in it.
    if(ZEVRIN_SANITIZERS AND NOT target MATCHES "^zevrin_(dsp|engine|amp|fx|bass_model|library_writer|test_support)$")
        target_compile_options(${target} PRIVATE -O0 "SHELL:-Xclang -fno-validate-pch")
    endif()
endfunction()

# Each header of src/ compiles on its own, with the options of its folder's library: a unit that includes it and nothing
# else is built for it, and built again only when something that the header includes has changed. Build
# zevrin_header_checks, or run scripts/check-includes, to check them.
add_custom_target(zevrin_header_checks)

function(zevrin_add_header_checks target)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
    if(folder MATCHES "^\\.\\.")
        return()
    endif()

    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    if(NOT headers)
        return()
    endif()

    set(units)
    foreach(header IN LISTS headers)
        string(REPLACE "/" "_" name "${header}")
        set(unit "${CMAKE_CURRENT_BINARY_DIR}/alone/${name}.cpp")
        file(CONFIGURE OUTPUT "${unit}" CONTENT "#include \"${header}\"\n")
        list(APPEND units "${unit}")
    endforeach()

    # Nothing links these objects, so they are built without optimisation; the precompiled header would hide what a
    # header forgets to include.
    add_library(${target}_alone OBJECT EXCLUDE_FROM_ALL ${units})
    target_link_libraries(${target}_alone PRIVATE ${target})
    target_compile_options(${target}_alone PRIVATE ${ZEVRIN_WARNINGS} -Wno-unused-function -O0 -g0)
    set_target_properties(${target}_alone PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    add_dependencies(zevrin_header_checks ${target}_alone)
endfunction()

# zevrin_add_library(<target> <libraries>...)
function(zevrin_add_library target)
    add_library(${target} STATIC)
    zevrin_configure_target(${target} zevrin_pch ${ARGN})
    zevrin_add_header_checks(${target})
endfunction()

# zevrin_add_program(<target> <libraries>...)
function(zevrin_add_program target)
    add_executable(${target})
    zevrin_configure_target(${target} zevrin_pch ${ARGN})
endfunction()

# zevrin_add_tests(<target> [PLAYS_LIBRARIES] <libraries>...): a GoogleTest program whose cases CTest runs one to a
# process. With PLAYS_LIBRARIES the default sample libraries are generated first, into ZEVRIN_TEST_LIBRARIES.
function(zevrin_add_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg PLAYS_LIBRARIES "" "")
    add_executable(${target})
    zevrin_configure_target(${target} zevrin_test_pch zevrin_test_support ${arg_UNPARSED_ARGUMENTS}
        $<TARGET_NAME_IF_EXISTS:zevrin_sanitizer_options>)
    add_dependencies(zevrin_tests ${target})

    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" threading_tests REGEX "^TEST.*Thread")
        if(threading_tests)
            add_dependencies(zevrin_threading_tests ${target})
        endif()
    endforeach()

    if(arg_PLAYS_LIBRARIES)
        target_compile_definitions(${target} PRIVATE ZEVRIN_TEST_LIBRARIES="${ZEVRIN_TEST_LIBRARIES}")
        set(fixture FIXTURES_REQUIRED libraries)
    endif()

    gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 900 RESOURCE_GROUPS displays:1 ${fixture})
endfunction()

# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(zevrin_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
