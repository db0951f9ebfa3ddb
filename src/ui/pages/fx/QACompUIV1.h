#pragma once

#include "ui/fx/CompUICore.h"
#include "ui/fx/WaveUIGL.h"
#include "ui/pages/fx/GLEffectPage.h"

namespace zevrin
{

/** The compressor's page of the effects rack: its controls, its curve, and beside the curve a scrolling history of
    what goes in, what comes out and how much is taken off, drawn by OpenGL, with meters of the three.

    The compressor meters only while this page is visible and both the compressor and the rack are on; a 13 ms clock
    then reads one value of each of its histories, scrolls the display, and moves the meters at every fourth tick.
    Message thread, but for the three OpenGL operations, which run on the rack's render thread.
*/
class QACompUIV1 final : public GLEffectPage<QACompUIV1, CompUICore, QACompV1>, public WaveUIGL
{
public:
    static inline const juce::Rectangle<int> historyArea { 341, 45, 666, 209 };
    static constexpr int tickMs = 13, ticksPerMeterUpdate = 4;

    QACompUIV1 (Zvr2AudioProcessor&,
                QACompV1&,
                const juce::Image& background,
                juce::OpenGLContext& host,
                juce::Rectangle<int> pageArea);
    ~QACompUIV1() override;

    void resetMeters();

    void resized() override;

    void renderOpenGL (float renderScale) override { render (renderScale); }

    /** The clock's work, which tests may do at once. */
    void timerCallback() override;

    FXMeter& getOutputMeter() noexcept { return outputMeter; }
    FXMeter& getReductionMeter() noexcept { return reductionMeter; }

private:
    FXMeter reductionMeter;

    float inputLeft = -70.0f, inputRight = -70.0f, outputLeft = -70.0f, outputRight = -70.0f, gainReduction = 0.0f;
    int ticks = 0;

    MeteringGate meteringGate { meterWhileShown() };
};

} // namespace zevrin
