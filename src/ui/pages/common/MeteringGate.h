#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace zevrin
{

/** Lets the audio thread measure for a page only while the page is visible.

    The amp and the effects keep meters, histories and spectra only while somebody looks at them; each has a switch for
    that, which this holds open exactly while its page is visible and closes when the page goes, so that a closed
    editor leaves nothing measuring for nobody. Message thread only; the switch itself is read by the audio thread.
*/
class MeteringGate final : private juce::ComponentListener
{
public:
    MeteringGate (juce::Component& page, std::function<void (bool isOpen)> setSwitch);
    ~MeteringGate() override;

    bool isOpen() const noexcept { return open; }

private:
    void componentVisibilityChanged (juce::Component&) override { update(); }
    void update();

    juce::Component& page;
    const std::function<void (bool)> setSwitch;
    bool open = false;

    JUCE_DECLARE_NON_COPYABLE (MeteringGate)
};

} // namespace zevrin
