# Script: writes <stem>.S, <stem>.h and <stem>.cpp, which embed the files of <folder>. See Resources.cmake.

cmake_minimum_required(VERSION 3.25)
file(GLOB files LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/[!.]*")

foreach(file IN LISTS files)
    string(REGEX REPLACE "[ .]" "_" name "${file}")
    string(REGEX REPLACE "[^A-Za-z0-9_]" "" name "${name}")
    string(REGEX REPLACE "^([0-9])" "_\\1" name "${name}")
    file(SIZE "${folder}/${file}" size)

    string(APPEND data "RESOURCE (zevrin_${name})\n.incbin \"${folder}/${file}\"\n")
    string(APPEND declarations "extern const Resource ${name};\n")
    string(APPEND definitions "extern \"C\" const char zevrin_${name}[];\n"
                              "constinit const Resource ${name} { zevrin_${name}, ${size} };\n")
    string(APPEND entries "        NamedResource { hashResourceName (\"${name}\"), &Resources::${name} },\n")
endforeach()

if(lookup)
    string(CONCAT lookupDeclaration "/** The bytes of a resource of this set, or null and size 0. */\n"
                                    "const char* getNamedResource (const char* name, int& size) noexcept;\n")
    string(CONCAT lookupDefinition "const char* getNamedResource (const char* name, int& size) noexcept\n{\n"
                                   "    static constexpr NamedResource table[] {\n${entries}    };\n"
                                   "    return findNamedResource (table, name, size);\n}\n")
endif()

file(WRITE "${stem}.S" [[
#ifdef __ELF__
.section .note.GNU-stack, "", @progbits
.section .rodata
#define RESOURCE(name) .balign 16; .global name; .hidden name; name:
#else
.section .rdata
#define RESOURCE(name) .balign 16; .global name; name:
#endif
]] "${data}")

# Written only when they differ, so that new contents under the old names recompile none of their users.
cmake_path(GET stem FILENAME set)
file(CONFIGURE OUTPUT "${stem}.h" @ONLY CONTENT [[
#pragma once

#include "platform/Resource.h"

namespace zevrin
{
namespace Resources
{
@declarations@}

@lookupDeclaration@}
]])
file(CONFIGURE OUTPUT "${stem}.cpp" @ONLY CONTENT [[
#include "resources/@set@.h"

namespace zevrin
{
namespace Resources
{
@definitions@}

@lookupDefinition@}
]])
