#pragma once

#include "ui/controls/buttons/QAClickButton.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/pages/amp/AmpHead.h"
#include "ui/pages/amp/Carousel.h"

namespace zevrin
{

class QAAmpCabPanel;

/** The head view of the amp page: the faceplate of the head that plays, between two arrows that bring in the others.

    Choosing a head also chooses its cabinet. A head chosen elsewhere, by the host or a preset, is shown at once and
    leaves the cabinet alone. Message thread only.
*/
class QAAmpHeadPanel final : public juce::Component, public juce::Button::Listener, public juce::ChangeListener
{
public:
    QAAmpHeadPanel (QAPluginExtAPI&, QASliderAndKnobLabel& valueLabel, QAAmpCabPanel&);
    ~QAAmpHeadPanel() override;

    /** In the order of the head's parameter. */
    std::array<AmpHead*, 3> getHeads() noexcept { return { &vintage, &bass500, &bassPro }; }
    AmpHead& getShownHead() noexcept { return *getHeads()[static_cast<size_t> (carousel.getCurrent())]; }
    Carousel& getCarousel() noexcept { return carousel; }

    void resized() override;
    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    ParameterWriter writer;
    QAParameterList& parameters;
    QAAmpCabPanel& cabinet;

    AmpHeadB15 vintage;
    AmpHeadBA500 bass500;
    AmpHeadSVT4 bassPro;
    Carousel carousel;

    QARadioButtonGroup dotGroup;
    juce::OwnedArray<QARadioButton> dots;
    QAClickButton leftArrow, rightArrow;

    JUCE_DECLARE_NON_COPYABLE (QAAmpHeadPanel)
};

} // namespace zevrin
