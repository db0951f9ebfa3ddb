# Instruments every target that is declared after this file. JUCE is declared before it and stays as in a release
# build, but for the two modules that parse our input: ZIP and XML in juce_core, MIDI files in juce_audio_basics. Those
# give the fuzzer their coverage and are checked for bad memory, though not for undefined behaviour, of which JUCE has
# some that is harmless (function pointers called through other types).

add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr)
add_link_options(-fsanitize=address,undefined)

get_target_property(parsers juce_core INTERFACE_SOURCES)
get_target_property(midi_parsers juce_audio_basics INTERFACE_SOURCES)
set_source_files_properties(${parsers} ${midi_parsers} PROPERTIES COMPILE_OPTIONS "-O1;-g1;-fsanitize=fuzzer-no-link,address")
