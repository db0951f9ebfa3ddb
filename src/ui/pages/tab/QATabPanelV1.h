#pragma once

#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/buttons/QAClickButton.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/pages/common/Page.h"
#include "ui/pages/tab/QATabViewer.h"

namespace zevrin
{

class Zvr2AudioProcessor;
class Zvr2AudioProcessorEditor;

/** The tab page: opens a Guitar Pro file, shows one of its tracks as tablature, and drives the tab player, which holds
    everything that the page shows. Message thread only.
*/
class QATabPanelV1 final : public Page,
                           public juce::ChangeListener,
                           public juce::Button::Listener,
                           public juce::ComboBox::Listener
{
public:
    explicit QATabPanelV1 (Zvr2AudioProcessorEditor&);
    ~QATabPanelV1() override;

    /** After a file was loaded elsewhere, as by a restored state. */
    void refreshTab();
    void rebuildTrackList();
    void followPlayingBeat() { viewer.getStaff().followPlayingBeat(); }

    /** What the chooser's answer leads to: loads the file, or says that it could not. */
    void openChosenFile (const juce::File&);

    /** Where the chooser starts, given what the setting "TabPath" held. */
    static juce::File getChooserStart (const juce::String& storedFolder);

    /** Makes the shown track the riff. */
    void convertToRiff();

    QATabViewer& getViewer() noexcept { return viewer; }

    void handleCommand (UiCommand) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

private:
    template <typename Control, typename... Args>
    Control& add (const char* tooltipKey, int x, Args&&...);

    void showLoaded();
    void updateEnablement();
    void openChooser();
    void reload();
    void sendTransport (NoteCommand::Type);

    Zvr2AudioProcessorEditor& editor;
    Zvr2AudioProcessor& instrument;
    ZVEParameterList& parameters;
    QATabPlayer& player;
    ParameterWriter writer;

    const juce::Image background;
    const std::array<juce::Image, 4> icons;

    QATabViewer viewer;
    juce::OwnedArray<juce::Component> controls;
    QATextSlider *swing = nullptr, *velocityHumanisation = nullptr, *velocityProportion = nullptr, *duration = nullptr;
    FXComboBox* trackList = nullptr;
    QAExportClickButton* exportButton = nullptr;
    FXClickButton *load = nullptr, *reloadButton = nullptr, *first = nullptr, *previousMarker = nullptr,
                  *nextMarker = nullptr, *last = nullptr, *convert = nullptr;
    FXStateButton *play = nullptr, *loop = nullptr, *followHost = nullptr, *sync = nullptr;

    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE (QATabPanelV1)
};

} // namespace zevrin
