#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

/** Something that can be dragged out of the editor as a file. */
class QAFileExporter
{
public:
    enum class Mode
    {
        midi,
        wav
    };

    virtual ~QAFileExporter() = default;

    /** Message thread. Writes a temporary file and returns its path, or empty text when nothing was written. */
    virtual juce::String exportToFile (Mode) = 0;

protected:
    /** Where an export goes. Titles come from files and states, so they are made into one legal file name. */
    static juce::File getExportFile (const juce::String& title, const juce::String& extension);
};

} // namespace zevrin
