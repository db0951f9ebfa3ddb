# JUCE's modules, compiled once into the library zevrin_juce that every target shares.

find_package(JUCE 7.0.5 CONFIG REQUIRED)

# JUCE looks for the VST 2.4 headers under another folder name than the free FST headers use. It also writes eight
# speakers into an arrangement that FST declares with a flexible array, so the build's copy gets room for them.
# And it adds a terminator to the length of a pin's short label, where FST has already counted one.
find_path(ZEVRIN_FST_DIR fst.h PATHS /usr/include/pluginterfaces/fst NO_CMAKE_FIND_ROOT_PATH REQUIRED)
foreach(header aeffect.h aeffectx.h fst.h)
    file(READ "${ZEVRIN_FST_DIR}/${header}" text)
    string(REPLACE "speakers[]" "speakers[8]" text "${text}")
    string(REPLACE "(MaxShortLabelLen, 8)" "(MaxShortLabelLen, 7)" text "${text}")
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/vst2/pluginterfaces/vst2.x/${header}" CONTENT "${text}" @ONLY)
endforeach()
juce_set_vst2_sdk_path("${PROJECT_BINARY_DIR}/vst2")

add_library(zevrin_juce STATIC)
target_link_libraries(zevrin_juce PRIVATE juce::juce_audio_utils juce::juce_dsp juce::juce_opengl juce_vst2_sdk)
target_compile_options(zevrin_juce PRIVATE -w)

target_compile_definitions(zevrin_juce PRIVATE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODAL_LOOPS_PERMITTED=1 # for the tests and tools; the plug-in runs no modal loop
    JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1
    JUCE_PLUGINHOST_VST=1
    JUCE_PLUGINHOST_VST3=1
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Debian's JUCE bundles no codecs. FFTW is linked statically so that a host's own copy stays untouched.
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET zlib libpng libjpeg flac vorbisenc vorbisfile vorbis ogg)
    find_library(ZEVRIN_FFTW libfftw3f.a REQUIRED)
    target_link_libraries(zevrin_juce PRIVATE PkgConfig::CODECS ${ZEVRIN_FFTW})
    target_compile_definitions(zevrin_juce PRIVATE
        JUCE_DSP_USE_STATIC_FFTW=1 JUCE_JACK=1 JUCE_LOAD_CURL_SYMBOLS_LAZILY=1)
elseif(MINGW)
    include(windows/Libraries)
endif()

# As in Targets.cmake: of sanitized code, only what works on samples or pixels is worth optimising.
if(ZEVRIN_SANITIZERS MATCHES address)
    foreach(module audio_devices audio_formats audio_processors core data_structures events gui_basics)
        set_source_files_properties("${JUCE_MODULES_DIR}/juce_${module}/juce_${module}.cpp" PROPERTIES COMPILE_OPTIONS -O0)
    endforeach()
endif()

# Users get the modules' settings and headers, but not their sources.
target_compile_definitions(zevrin_juce INTERFACE $<TARGET_PROPERTY:zevrin_juce,COMPILE_DEFINITIONS>)
target_include_directories(zevrin_juce SYSTEM INTERFACE $<TARGET_PROPERTY:zevrin_juce,INCLUDE_DIRECTORIES>)
