#pragma once

#include "ui/controls/buttons/BoundButtons.h"
#include "ui/pages/amp/AmpControlWriter.h"

namespace zevrin
{

/** One thing laid over a faceplate's picture, where the picture shows it. */
struct FaceplateControl
{
    enum class Kind
    {
        knob,
        slider,   // a thumb over a slot of the picture
        lamp,     // lit by the switch that names it
        clipLamp, // lit by the amp page when the input clips, put out by a click
        button,
        picture // shown while its switch's parameter is on, or while it is off
    };

    struct Bounds
    {
        int x, y, width, height;
    };

    Kind kind;
    int parameter; // none for lamps
    const Resource& picture;
    Bounds bounds; // in the faceplate
    double step = 0.1;
    int lamp = -1; // the row of the lamp that shows a switch
    bool shownWhenOn = true;
    const char* name = "";
};

/** The front of an amp head: a picture with the controls of that head's parameters over it.

    Every control follows its parameter, shown or hidden, and writes it when the user moves it; knobs and sliders show
    their values in the amp page's value label. Message thread only.
*/
class AmpHead : public juce::Component,
                public juce::Button::Listener,
                public juce::Slider::Listener,
                public juce::ChangeListener
{
public:
    /** The lamp that lights when the amp's input clips; null for a head that has none. */
    QAStateIndicator* getClipLamp() const noexcept { return clipIndicator; }

    /** The part built for that row of the head's table. */
    juce::Component& getPart (size_t row) const { return *parts[static_cast<int> (row)]; }

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    AmpHead (const juce::String& name,
             Resource background,
             std::span<const FaceplateControl> table,
             QAPluginExtAPI&,
             QASliderAndKnobLabel& valueLabel);

private:
    std::unique_ptr<juce::Component> build (const FaceplateControl&);
    void showSwitchStates();

    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider* slider) override { writer.sliderValueChanged (slider); }
    void sliderDragStarted (juce::Slider* slider) override { writer.sliderDragStarted (slider); }
    void sliderDragEnded (juce::Slider* slider) override { writer.sliderDragEnded (slider); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { showSwitchStates(); }

    const std::span<const FaceplateControl> table;
    QAParameterList& parameters;
    AmpControlWriter writer;
    const juce::Image background;
    juce::OwnedArray<juce::Component> parts; // in the order of the table, freed from the last
    QAStateIndicator* clipIndicator = nullptr;

    JUCE_DECLARE_NON_COPYABLE (AmpHead)
};

/** The big valve head: compressor, five tone controls with a choice of middle, and a nine-band graphic equaliser. */
class AmpHeadSVT4 final : public AmpHead
{
public:
    AmpHeadSVT4 (QAPluginExtAPI&, QASliderAndKnobLabel& valueLabel);
    static const std::span<const FaceplateControl> controls;
};

/** The compact head: five knobs and a graphic equaliser in one row. */
class AmpHeadBA500 final : public AmpHead
{
public:
    AmpHeadBA500 (QAPluginExtAPI&, QASliderAndKnobLabel& valueLabel);
    static const std::span<const FaceplateControl> controls;
};

/** The valve combo of two channels, whose tubes glow while it is on. */
class AmpHeadB15 final : public AmpHead
{
public:
    AmpHeadB15 (QAPluginExtAPI&, QASliderAndKnobLabel& valueLabel);
    static const std::span<const FaceplateControl> controls;
};

} // namespace zevrin
