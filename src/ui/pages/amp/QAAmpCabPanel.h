#pragma once

#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/buttons/QAClickButton.h"
#include "ui/controls/indicators/FXMeter.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/views/QAViewport.h"
#include "ui/pages/amp/AmpControlWriter.h"
#include "ui/pages/amp/Carousel.h"

namespace zevrin
{

class QABassAmpModule;

/** The cabinet view of the amp page: the cabinet and the two microphones in front of it, and a mixer of five strips
    for the two microphones, the room, the DI and the master.

    Faders of channels whose links are on move together while one of them is dragged, and only then. Message thread
    only.
*/
class QAAmpCabPanel final : public juce::Component,
                            public juce::Button::Listener,
                            public juce::Slider::Listener,
                            public juce::ComboBox::Listener,
                            public juce::ChangeListener,
                            private QAAutomationControl
{
public:
    enum Strip
    {
        mic1,
        mic2,
        room,
        di,
        master,
        numStrips
    };

    static constexpr int numChannels = master, numCabinets = 4, numMicrophones = 4;

    QAAmpCabPanel (QAPluginExtAPI&, QABassAmpModule&, QASliderAndKnobLabel& valueLabel);
    ~QAAmpCabPanel() override;

    /** As a head does when it is chosen: the cabinet follows when the message loop next runs. */
    void chooseCabinet (int cabinet);

    /** The microphones, the room and the DI measure only while this is on and the panel is visible. */
    void setChannelMetering (bool shouldMeasure);

    /** The levels of the four channels and then those given for the master, or the floor of the meters. */
    void showLevels (std::optional<std::array<float, 2>> master);

    Carousel& getCarousel() noexcept { return carousel; }
    QAKnob& getFader (int strip) const noexcept { return *faders[strip]; }
    juce::Label& getStripName (int strip) const noexcept { return *names[strip]; }
    juce::ComboBox& getCabinetBox() noexcept { return cabinetBox; }

    void resized() override;
    void visibilityChanged() override { setChannelMetering (metering); }

private:
    juce::ComboBox& getMicBox (int side) noexcept { return side == 0 ? mic1Box : mic2Box; }
    void updateMicSelection (int side);
    void refreshSelection (int which);
    void linkGainKnobs (QAKnob*);

    void parameterChanged() override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    QAParameterList& parameters;
    QABassAmpModule& amp;
    AmpControlWriter writer;

    juce::OwnedArray<QASimpleImageComponent> cabinets, microphones; // microphone 2m + side
    Carousel carousel;
    QASimpleImageComponent mixer, roomIcon, diIcon;
    QAClickButton leftArrow, rightArrow;
    QAComboBoxV1 mic1Box, mic2Box, cabinetBox;

    juce::OwnedArray<juce::Label> names;
    juce::OwnedArray<QAKnob> pans;
    juce::OwnedArray<FXMeter> meters;
    juce::OwnedArray<QAKnob> faders;
    juce::OwnedArray<QAStateButton> mutes, solos, inverts, links;

    bool metering = false;

    JUCE_DECLARE_NON_COPYABLE (QAAmpCabPanel)
};

} // namespace zevrin
