#pragma once

#include "core/params/QAParameterList.h"
#include "presets/PresetKind.h"

namespace zevrin
{

/** The instrument as the presets know it. Message thread only. */
class PresetHost
{
public:
    static constexpr const char* stateTag = "ZVE_STATE";

    /** The answer is the number of the button, counted from 1, or 0 for the last one, which cancels. */
    struct Question
    {
        juce::String title, message;
        juce::StringArray buttons;
        std::function<void (int answer)> onAnswer;
    };

    virtual ~PresetHost() = default;

    virtual QAParameterList& getParameterList() noexcept = 0;

    virtual std::unique_ptr<juce::XmlElement> createStateXml() = 0;
    virtual void restoreState (const juce::XmlElement&) = 0;

    /** Runs `setValues` with the rebuilding of that effect or of the amp's mixer held back, then rebuilds once. */
    virtual void loadInBulk (PresetKind, const std::function<void()>& setValues) = 0;

    virtual juce::String getUserImpulseResponsePath() = 0;
    virtual void setUserImpulseResponsePath (const juce::String&) = 0;

    virtual bool saveRiff (const juce::File&, const juce::String& author, int genreIndex, int typeIndex) = 0;

    /** Returns at once; the answer may come later, or never. */
    virtual void ask (Question) = 0;
};

} // namespace zevrin
