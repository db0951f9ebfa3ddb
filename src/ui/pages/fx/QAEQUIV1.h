#pragma once

#include "ui/fx/EQGLCore.h"
#include "ui/fx/EQUICore.h"
#include "ui/gl/GLSubComponent.h"
#include "ui/pages/common/MeteringGate.h"

namespace zevrin
{

/** The equaliser's page of the effects rack: the editor core, laid out over the display, with the live spectra drawn
    behind the curve by OpenGL.

    The equaliser analyses only while this page is visible and both the equaliser and the rack are on; a clock at the
    analysis's frame rate then hands the newest spectra to the OpenGL thread and the output levels to the meter.
    Message thread, but for the three OpenGL operations, which run on the rack's render thread.
*/
class QAEQUIV1 final : public EQPanel, public juce::Timer, public GLSubComponent, public EQGLCore
{
public:
    static inline const juce::Rectangle<int> displayArea { 130, 44, 1032, 211 };

    QAEQUIV1 (Zvr2AudioProcessor&,
              QAEQV1&,
              const juce::Image& background,
              juce::OpenGLContext& host,
              juce::Rectangle<int> pageArea);
    ~QAEQUIV1() override;

    bool isAnalysisWanted() const;
    void updateAnalysisState();
    void clearAnalysisDisplay();

    void switchesChanged() override { updateAnalysisState(); }
    void buttonClicked (juce::Button*) override;

    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    void renderOpenGL (float renderScale) override { renderSpectrum (renderScale); }
    void openGLContextClosing() override;
    void newOpenGLContextCreated() override;

    /** The clock's work, which tests may do at once. */
    void timerCallback() override;

    FXMeter& getOutputMeter() noexcept { return outputMeter; }

private:
    void setAnalysis (bool isWanted);

    StereoHistory<QAWaveHistory>& outputLevels;
    std::vector<float> preFrame, postFrame;
    const int margin = 9;

    MeteringGate analysisGate;
};

} // namespace zevrin
