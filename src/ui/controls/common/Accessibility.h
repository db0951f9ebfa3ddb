#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** Lets a screen reader read a component as a title and a text, both asked for afresh each time. */
class TextAccessibilityHandler : public juce::AccessibilityHandler
{
public:
    using TextSource = std::function<juce::String()>;

    /** Without a source for the title, it is the component's. */
    TextAccessibilityHandler (juce::Component& owner,
                              TextSource value,
                              TextSource title = {},
                              juce::AccessibilityRole ownRole = juce::AccessibilityRole::label,
                              juce::AccessibilityActions ownActions = {})
        : juce::AccessibilityHandler (
            owner, ownRole, std::move (ownActions), { std::make_unique<LabelValueInterface> (std::move (value)) }),
          titleSource (std::move (title))
    {
    }

    juce::String getTitle() const override
    {
        return titleSource ? titleSource() : juce::AccessibilityHandler::getTitle();
    }

private:
    class LabelValueInterface final : public juce::AccessibilityTextValueInterface
    {
    public:
        explicit LabelValueInterface (TextSource value) : source (std::move (value)) {}

        bool isReadOnly() const override { return true; }
        juce::String getCurrentValueAsString() const override { return source(); }
        void setValueAsString (const juce::String&) override {}

    private:
        TextSource source;
    };

    TextSource titleSource;
};

} // namespace zevrin
