# What zevrin_juce needs on Windows, for which Debian packages zlib but none of JUCE's other codecs.

target_link_libraries(zevrin_juce PRIVATE z)
target_compile_definitions(zevrin_juce PRIVATE JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)
target_sources(zevrin_juce PRIVATE "${CMAKE_CURRENT_LIST_DIR}/TimeZone.cpp")

# Libraries that are all headers serve any system. Links bring them in without the rest of this system's headers.
set(headers "${PROJECT_BINARY_DIR}/portable-headers")
file(MAKE_DIRECTORY "${headers}")
foreach(library boost stb)
    file(CREATE_LINK "/usr/include/${library}" "${headers}/${library}" SYMBOLIC)
endforeach()
target_include_directories(zevrin_juce SYSTEM PRIVATE "${headers}")

# The graphics module is compiled from a copy that leaves PNG and JPEG to ImageFormats.cpp.
get_target_property(modules juce::juce_graphics INTERFACE_JUCE_MODULE_PATH)
set(graphics "${modules}/juce_graphics")
file(READ "${graphics}/juce_graphics.cpp" text)
string(REGEX REPLACE "#include \"image_formats/juce_(PNG|JPEG)Loader.cpp\"" "" text "${text}")
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/juce_graphics.cpp" CONTENT "@text@" @ONLY)

set_source_files_properties("${graphics}/juce_graphics.cpp" PROPERTIES HEADER_FILE_ONLY ON)
set_source_files_properties("${PROJECT_BINARY_DIR}/juce_graphics.cpp" PROPERTIES INCLUDE_DIRECTORIES "${graphics}")
target_sources(zevrin_juce PRIVATE
    "${PROJECT_BINARY_DIR}/juce_graphics.cpp" "${CMAKE_CURRENT_LIST_DIR}/ImageFormats.cpp")
