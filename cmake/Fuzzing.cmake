# Instruments every target that is declared after this file. JUCE is declared before it and stays as in a release
# build, but for the two modules that parse our input: ZIP and XML in juce_core, MIDI files in juce_audio_basics.

add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr)
add_link_options(-fsanitize=address,undefined)

get_target_property(parsers juce_core INTERFACE_SOURCES)
get_target_property(midi_parsers juce_audio_basics INTERFACE_SOURCES)
set_source_files_properties(${parsers} ${midi_parsers} PROPERTIES COMPILE_OPTIONS "-O1;-g1;-fsanitize=address")
