# Settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Factory files are staged here, laid out as under the user's "Quelto Audio" folder.
set(ZEVRIN_CONTENT_DIR "${PROJECT_BINARY_DIR}/content")

set(ZEVRIN_WARNINGS -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 mistakes the iterators of JUCE's ListenerList for dangling pointers.
    list(APPEND ZEVRIN_WARNINGS -Wshadow=local -Wno-dangling-pointer)
else()
    # Clang 19 blames the caller of std::stable_sort for what libstdc++ 12 does inside it.
    list(APPEND ZEVRIN_WARNINGS -Wno-deprecated-declarations)
endif()

# The presets choose Clang, which instantiates JUCE's templates once, in the precompiled header. GCC does it again in
# every file, and takes about three times as long.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(ZEVRIN_CCACHE ccache)
if(ZEVRIN_CCACHE)
    # The sloppiness lets ccache see through the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ZEVRIN_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # -fPIC for programs too, since they share their precompiled header with the libraries.
    add_compile_options(-fPIC -ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections)

    find_program(ZEVRIN_LLD ld.lld)
    if(ZEVRIN_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

if(ZEVRIN_SANITIZERS)
    add_compile_options(-fsanitize=${ZEVRIN_SANITIZERS} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZEVRIN_SANITIZERS})
endif()
