#pragma once

#include "core/params/QAParameterList.h"
#include "ui/pages/EditorRig.h"
#include "ui/pages/fx/QACompUIV1.h"
#include "ui/pages/fx/QADelayUIV1.h"
#include "ui/pages/fx/QAEQUIV1.h"
#include "ui/pages/fx/QAFXPanelV1.h"
#include "ui/pages/fx/QAReverbUIV1.h"

#include <set>

namespace zevrin
{

/** Hears which host parameters have a gesture open, as the host would, and which change outside one of their own,
    where a host that records in touch or latch mode would miss the change. */
struct GestureLog final : juce::AudioProcessorParameter::Listener
{
    explicit GestureLog (juce::AudioProcessor& processor) : parameters (processor.getParameters())
    {
        for (auto* parameter : parameters)
            parameter->addListener (this);
    }

    ~GestureLog() override
    {
        for (auto* parameter : parameters)
            parameter->removeListener (this);
    }

    void parameterValueChanged (int index, float) override
    {
        changed.insert (index);

        if (! openOn.contains (index))
            outside.push_back (index);
    }

    void parameterGestureChanged (int index, bool isStarting) override
    {
        (isStarting ? begun : ended).push_back (index);
        open += isStarting ? 1 : -1;

        if (isStarting)
            openOn.insert (index);
        else
            openOn.erase (index);
    }

    /** The names of the parameters that changed outside a gesture, in order. */
    std::string namesOutside() const
    {
        juce::StringArray names;

        for (const auto index : outside)
            names.add (parameters[index]->getName (64));

        return names.joinIntoString (", ").toStdString();
    }

    const juce::Array<juce::AudioProcessorParameter*> parameters;
    std::vector<int> begun, ended;
    int open = 0;
    std::set<int> changed, openOn;
    std::vector<int> outside;
};

/** The editor opened on the FX page. */
class FxPageRig : public EditorRig
{
protected:
    static constexpr juce::Point<int> fxTab { 23 + 47 * static_cast<int> (PageId::fx), 24 }, mainTab { 23, 24 };
    static constexpr int pageTop = 330;

    void SetUp() override
    {
        EditorRig::SetUp();

        if (! IsSkipped())
            showFx();
    }

    void showFx() { click (fxTab); }

    FXPanelWrapped& getFxPage() { return find<FXPanelWrapped>(); }
    QAFXPanelV1& getPanel() { return getFxPage().getPanel(); }
    QAEQUIV1& getEqPage() { return getPanel().getEqualiserPage(); }
    QAReverbUIV1& getReverbPage() { return *getPanel().getReverbPage(); }
    QACompUIV1& getCompPage() { return getPanel().getCompressorPage(); }
    QADelayUIV1& getEchoPage() { return getPanel().getEchoPage(); }
    EQControlPanel& getCurve() { return getEqPage().getCurvePanel(); }
    QAEQV1& getEqualiser() { return processor.getFx().getEqualiser(); }

    void showEffect (QAFXPanelV1::PageIndex page)
    {
        getPanel().getPageButton (page).triggerClick();
        settle();
    }

    float get (int index) const { return processor.getParameterList().getParameterValue (index); }

    void set (int index, float value)
    {
        processor.setParameterValue (index, value, true);
        processor.getParameterList().refreshControls();
        settle();
    }

    /** Waits for the OpenGL context to show a frame, and returns what OpenGL drew of it. */
    juce::Image waitForFrame()
    {
        auto frame = getPanel().captureNextFrame();

        for (int wait = 0; wait < 400; ++wait)
        {
            if (frame.wait_for (std::chrono::milliseconds (0)) == std::future_status::ready)
                return frame.get();

            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        }

        return {};
    }

    /** Attaches OpenGL as the page's timer would, and waits for its first frame. */
    bool attachOpenGL()
    {
        getFxPage().timerCallback();
        return waitForFrame().isValid();
    }
};

} // namespace zevrin
