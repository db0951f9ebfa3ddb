#pragma once

#include "ui/controls/Alerts.h"
#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

/** The riff page with the riff folder at hand, questions to answer, and riffs and MIDI files to feed it. */
class RiffFilesRig : public RiffPageRig
{
protected:
    void TearDown() override
    {
        while (findAlert() != nullptr)
            dismissAlert();
    }

    RiffFileCommands& files() { return page().getFileCommands(); }
    QAPresetManager& riffPresets() { return *processor.getPresets().getPresetManagerOfKind (PresetKind::riff); }
    juce::File riffFolder() { return riffPresets().getRootDirectory(); }
    juce::String title() { return dynamic_cast<juce::Label&> (page().getPart ("title")).getText(); }

    /** Adds a note with the pencil, which leaves the riff with unsaved changes. */
    void drawNote (int string = 2, int tick = 250)
    {
        key ('6');
        clickWith (onString (string, tick));
        key ('1');
        ASSERT_FALSE (riff().isClean());
    }

    /** Saves the riff as it is under a name, with a type, without the page. */
    juce::File saveRiffAs (const juce::String& name, int type = 0, const juce::File& folder = {})
    {
        const auto file = (folder == juce::File() ? riffFolder() : folder).getChildFile (name + ".ruvex");
        EXPECT_TRUE (riffPresets().saveRiffPreset (file, "Ann", 2, type));
        settle();
        return file;
    }

    /** A MIDI file of one track: three quarter notes from pitch 40, in 3/4 at 90 beats a minute. */
    static juce::File writeMidiFile (const juce::String& name)
    {
        juce::MidiMessageSequence track;
        track.addEvent (juce::MidiMessage::tempoMetaEvent (60'000'000 / 90));
        track.addEvent (juce::MidiMessage::timeSignatureMetaEvent (3, 4));

        for (int index = 0; index < 3; ++index)
        {
            track.addEvent (
                juce::MidiMessage::noteOn (1, 40 + index * 2, juce::uint8 (100)).withTimeStamp (480 * index));
            track.addEvent (juce::MidiMessage::noteOff (1, 40 + index * 2).withTimeStamp (480 * index + 400));
        }

        track.updateMatchedPairs();
        juce::MidiFile midi;
        midi.setTicksPerQuarterNote (480);
        midi.addTrack (track);

        const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (name);
        file.deleteFile();
        juce::FileOutputStream stream (file);
        midi.writeTo (stream, 1);
        return file;
    }

    /** Clicks the button of that text in the question that is up, and lets the page settle. */
    void answer (const juce::String& buttonText)
    {
        clickAlertButton (buttonText);
        settle();
    }

    int countNotes() { return static_cast<int> (riff().collectNotes (true, false, false).size()); }
};

} // namespace zevrin
