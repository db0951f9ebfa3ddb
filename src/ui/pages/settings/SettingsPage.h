#pragma once

#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/windows/WhiteComponent.h"

namespace zevrin
{

/** A text that a settings page writes beside its controls: a translation key in a box of the page. */
struct Caption
{
    const char* key;
    juce::Rectangle<int> area;
    juce::Justification justification = juce::Justification::centredLeft;
};

/** What a settings page draws behind its controls: its section frames, then its captions. */
struct PageDrawing
{
    std::vector<juce::Rectangle<float>> frames;
    std::vector<Caption> captions;
};

/** The body of a page of the settings panel. Dragging where it has no control moves the panel.

    It owns its controls, and draws its frames and captions from one table. The controls that are bound to parameters
    pass what the user does on to the processor through `writer`, switches writing -1 for off.
*/
class SettingsPage : public DraggableComponent
{
public:
    SettingsPage (juce::Component& panel, QAPluginExtAPI&, PageDrawing);

    const PageDrawing& getDrawing() const noexcept { return background; }

    void paint (juce::Graphics&) override;

protected:
    /** Builds a control, which the page then owns, places it and shows it. The tooltip is a translation key. */
    template <typename Control, typename... Args>
    Control& add (juce::Rectangle<int> bounds, const char* tooltipKey, Args&&... args)
    {
        auto owned = std::make_unique<Control> (std::forward<Args> (args)...);
        auto& control = *owned;
        controls.add (std::move (owned));
        control.setBounds (bounds);

        if constexpr (std::is_base_of_v<juce::SettableTooltipClient, Control>)
            control.setTooltip (tooltipKey != nullptr ? juce::translate (tooltipKey) : juce::String());

        addAndMakeVisible (control);
        return control;
    }

    QAPluginExtAPI& processor;
    ParameterWriter writer { processor, ParameterWriter::OffValue::minusOne };

private:
    const PageDrawing background;
    juce::OwnedArray<juce::Component> controls;
};

/** Draws section frames and captions as every settings page does. */
void paintSettingsPage (juce::Graphics&, const PageDrawing&);

/** The font of the settings pages' texts in the interface's language. */
juce::Font getSettingsTextFont();

/** A text button of the settings pages. */
class FXClickTextButton;
FXClickTextButton& styleSettingsButton (FXClickTextButton&, const char* textKey);

} // namespace zevrin
