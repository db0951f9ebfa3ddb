# Builds for 64-bit Windows on Debian: Clang compiles, against the headers and libraries of MinGW-w64.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_ASM_COMPILER_TARGET ${triple})
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR /usr/bin/${triple}-ar)
set(CMAKE_RANLIB /usr/bin/${triple}-ranlib)

# Debian has two builds of MinGW's C++ library, and Clang would take either. Only the "posix" one has std::mutex.
execute_process(COMMAND ${triple}-g++-posix -print-libgcc-file-name OUTPUT_VARIABLE libgcc COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET libgcc PARENT_PATH runtime)
set(CMAKE_CXX_FLAGS_INIT "-stdlib++-isystem ${runtime}/include/c++ -stdlib++-isystem ${runtime}/include/c++/${triple}")

# That library keeps its thread-local variables in GCC's way, and std::call_once shares two of them with its callers.
string(APPEND CMAKE_CXX_FLAGS_INIT " -femulated-tls")

# Everything is linked in, so that a module needs no DLL but the system's.
foreach(kind EXE MODULE SHARED)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld-19 -L${runtime} -static -pthread -s")
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# JUCE's CMake files and its helper program belong to the machine that builds.
file(GLOB juce /usr/lib/*/cmake/JUCE-7.0.5)
set(JUCE_DIR "${juce}" CACHE PATH "")
