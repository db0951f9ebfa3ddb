#pragma once

#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/indicators/FXMeter.h"
#include "ui/fx/EffectSwitch.h"
#include "ui/gl/GLSubComponent.h"
#include "ui/pages/common/MeteringGate.h"
#include "ui/pages/fx/EffectMetering.h"
#include "ui/presets/PresetBars.h"

namespace zevrin
{

/** The frame of an effect page that OpenGL draws in part, around the controls of the effect's editor core: the
    effect's switch over the rack's, the preset bar under them, and the input meter at the right. The frame builds,
    shows and places these; the page adds and places its own controls.

    The page meters only while it is visible and both switches are on; its clock, of `Page::tickMs`, then reads the
    effect's display. `Page` gives resetMeters() and the clock's timerCallback(), and, from its drawing core,
    createShaders() and releaseGLResources(). It holds the gate of meterWhileShown() as the last of its members, so
    that the gate's last call, which stops the clock, finds everything that resetMeters() touches still there. Message
    thread, but for the OpenGL operations, which run on the rack's render thread.
*/
template <typename Page, typename Core, typename Effect>
class GLEffectPage : public GLSubComponent, public Core, protected juce::Timer
{
public:
    bool isMeteringWanted() const { return isEffectMeteringWanted (*this, this->parameters, effectToggle); }
    void updateMetering() { setMetering (isMeteringWanted()); }
    bool isMetering() const { return isTimerRunning(); }

    FXMeter& getInputMeter() noexcept { return inputMeter; }

    void buttonClicked (juce::Button* button) override
    {
        Core::buttonClicked (button);

        if (button == &effectSwitch || button == &rackSwitch)
            updateMetering();
    }

    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        if (source == &effectSwitch || source == &rackSwitch)
            updateMetering();
        else
            Core::changeListenerCallback (source);
    }

    void newOpenGLContextCreated() override
    {
        GLSubComponent::newOpenGLContextCreated();
        page().createShaders (getOwningContext());
    }

    void openGLContextClosing() override
    {
        GLSubComponent::openGLContextClosing();
        page().releaseGLResources();
    }

protected:
    static constexpr float meterFloorDb = -60.0f;

    /** `toggle` is the effect's own switch; `loadTooltipKey` names the tip of the preset bar's load button. */
    GLEffectPage (Zvr2AudioProcessor& owner,
                  Effect& effect,
                  const juce::Image& background,
                  juce::OpenGLContext& host,
                  int toggle,
                  PresetKind kind,
                  const char* loadTooltipKey)
        : GLSubComponent (host, background),
          Core (owner, owner.getParameterList(), effect),
          display (effect.getDisplay()),
          effectSwitch (this, this->parameters, toggle),
          rackSwitch (this, this->parameters, Param::fxRunning),
          presetBar (owner, kind),
          inputMeter (loadImage (Resources::Meter02_png), meterFloorDb, meterFloorDb, 0.0f),
          effectToggle (toggle)
    {
        setOpaque (true);
        inputMeter.setTooltip (juce::translate ("InMeter"));
        presetBar.setLoadButtonTooltip (loadTooltipKey);

        for (auto* control :
             std::initializer_list<juce::Component*> { &effectSwitch, &rackSwitch, &presetBar, &inputMeter })
            addAndMakeVisible (control);
    }

    /** The gate that lets the page meter while it is shown and wanted, for the page's last member. */
    MeteringGate meterWhileShown()
    {
        return MeteringGate (*this, [this] (bool isOpen) { setMetering (isOpen && isMeteringWanted()); });
    }

    void setMetering (bool isWanted)
    {
        switchEffectMetering (*this, display.isOn, Page::tickMs, isWanted, [this] { page().resetMeters(); });
    }

    /** The frame's places, the same on every such page. */
    void placeFrame()
    {
        effectSwitch.setBounds (85, 161, 26, 26);
        rackSwitch.setBounds (85, 109, 26, 26);
        presetBar.setTopLeftPosition (5, 280);
        inputMeter.setBounds (1150, 40, 35, 225);
    }

    typename Effect::Display& display;

    EffectSwitch effectSwitch, rackSwitch;
    PresetComponent presetBar;
    FXMeter inputMeter;

private:
    Page& page() noexcept { return static_cast<Page&> (*this); }

    const int effectToggle;
};

} // namespace zevrin
