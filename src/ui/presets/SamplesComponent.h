#pragma once

#include "ui/presets/PresetBars.h"

namespace zevrin
{

class QASample;

/** The sample editor's bar of tuning files, 290 x 26 in the white style: previous and next step through the library's
    tuning files, the wide button loads one through a file dialog and shows the current one's name, and save writes the
    present tunings to a file.

    The tuning file's path and whether it is saved live in the parameter list, so they outlast the page. A "*" in front
    of the name marks unsaved edits. Message thread only.
*/
class SamplesComponent final : public PresetComponentBase, public juce::ChangeBroadcaster
{
public:
    /** The listener hears of every tuning file that the bar loads. */
    SamplesComponent (Zvr2AudioProcessor&, const juce::String& libraryName, juce::ChangeListener*);
    ~SamplesComponent() override;

    /** Shows the name again: the sample editor calls this after it has changed a tune and cleared the saved flag. */
    void updateTuneName();

    /** Reads a tuning file into the loaded samples; false, changing nothing, for anything else. */
    bool loadTuneFile (const juce::File&);

    /** Writes the present tunings, then takes the file as the current one. */
    bool saveTuneFile (const juce::File&);

    /** Loads the previous or next tuning file of the library, passing over, and naming for a moment, any that will not
        load.
    */
    void stepTune (bool previous);

    void buttonClicked (juce::Button*) override;

private:
    juce::StringArray getLibraryNames() const;
    void askThenRun (std::function<void()>);
    void openLoadChooser();
    void openSaveChooser();

    std::vector<QASample*> samples;
    std::unique_ptr<juce::FileChooser> loadChooser, saveChooser;
    SkippedPresetsNotice skippedNotice { [this] { updateTuneName(); } };
};

} // namespace zevrin
