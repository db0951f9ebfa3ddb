#pragma once

#include "ui/controls/sliders/QASlider.h"
#include "ui/fx/DelayGLCore.h"
#include "ui/fx/DelayUICore.h"
#include "ui/pages/fx/GLEffectPage.h"

namespace zevrin
{

/** The echo's page of the effects rack: the taps on their arena with the controls of the selected one, the grid and
    tempo, the sends with their lock, meters of what goes in and what is sent, and, drawn by OpenGL on either side of
    the arena, the recent send levels of the two sides.

    The echo meters only while this page is visible and both the echo and the rack are on; a 20 ms clock then reads
    one value of each of its histories. Message thread, but for the three OpenGL operations, which run on the rack's
    render thread.
*/
class QADelayUIV1 final : public GLEffectPage<QADelayUIV1, DelayUICore, QADelayV1>, public DelayGLCore
{
public:
    static constexpr int tickMs = 20;

    QADelayUIV1 (Zvr2AudioProcessor&,
                 QADelayV1&,
                 const juce::Image& background,
                 juce::OpenGLContext& host,
                 juce::Rectangle<int> pageArea);

    /** Shows the tempo that the echo runs at: the host's while it follows the host, else its own. */
    void refreshDelayTime() { refreshTempoSlider(); }

    void resetMeters();

    void resized() override;

    void buttonClicked (juce::Button*) override;

    void renderOpenGL (float) override { renderLevels(); }

    /** The clock's work, which tests may do at once. */
    void timerCallback() override;

    FXMeter& getSendMeter() noexcept { return sendMeter; }
    FXMeter& getReverbSendMeter() noexcept { return reverbSendMeter; }

private:
    FXMeter sendMeter, reverbSendMeter;
    QATextSlider sendSlider;
    FXSlider sendFader;
    QATextSlider reverbSendSlider;
    FXSlider reverbSendFader;
    FXStateButton sendLock;

    MeteringGate meteringGate { meterWhileShown() };
};

} // namespace zevrin
