#pragma once

#include "tab/readers/ReaderSupport.h"

namespace zevrin
{

struct TabReadResult
{
    std::unique_ptr<TabSong> song; // null on failure
    juce::String error;
};

/** Reads a Guitar Pro file of version 3 to 7 from memory, whatever the bytes are.

    The extensions "gpx" and "gp" choose their readers; any other file must begin with a version text.
*/
TabReadResult readTab (TabBytes, const juce::String& extension);

TabReadResult readTabFile (const juce::File&);

} // namespace zevrin
