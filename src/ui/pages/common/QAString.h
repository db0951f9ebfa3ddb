#pragma once

#include "platform/Resource.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** One string, from the nut to the saddle. Its picture has three frames: at rest, and swung to either side. */
class QAString final : public juce::Component, private juce::Timer
{
public:
    explicit QAString (Resource picture);

    void setSounding (bool shouldVibrate);
    bool isSounding() const noexcept { return sounding; }

    void paint (juce::Graphics&) override;

private:
    static constexpr int numFrames = 3, restFrame = 0, frameMs = 31;

    void timerCallback() override;

    const juce::Image frames;
    int frame = restFrame;
    bool sounding = false;
};

} // namespace zevrin
