/*
 * Builds and lays out the equaliser's page and runs its spectrum display and output meter. The
 * gate and the two switches lead to setAnalysis(), which starts or stops the equaliser's analysis
 * together with the page's clock. At each tick timerCallback() takes over new spectra and output
 * levels, if there are any. The spectrum's shader is created and released with the OpenGL context.
 */
#include "ui/pages/fx/QAEQUIV1.h"

#include "core/params/QAParameterList.h"
#include "fx/equaliser/SpectrumAnalyser.h"
#include "ui/controls/common/ControlSizes.h"
#include "ui/pages/fx/EffectMetering.h"

namespace zevrin
{

namespace
{
// Stands in while the equaliser reports no FFT size: a size of 0 gives 2048 here, whereas 4096
// would be used as it is.
constexpr int analysedFftSize = 2048;
}

QAEQUIV1::QAEQUIV1 (Zvr2AudioProcessor& owner,
                    QAEQV1& eq,
                    const juce::Image& background,
                    juce::OpenGLContext& host,
                    juce::Rectangle<int> pageArea)
    : EQPanel (owner, eq),
      GLSubComponent (host, background),
      EQGLCore (displayArea, pageArea, eq.getFftSize() > 0 ? eq.getFftSize() : analysedFftSize),
      outputLevels (eq.getOutputLevels()),
      preFrame (2 * SpectrumAnalyser::pointCount),
      postFrame (2 * SpectrumAnalyser::pointCount),
      analysisGate (*this, [this] (bool isOpen) { setAnalysis (isOpen && isAnalysisWanted()); })
{
    setOpaque (true);
    // The page listens to its children too, so that mouseDown() hears a click on any control and
    // can close the type selector.
    addMouseListener (this, /* wantsEventsForAllNestedChildComponents */ true);
    addChildComponent (typeSelector);

    for (auto* control : std::initializer_list<juce::Component*> {
             &frequencyLines, &curvePanel, &onOffSwitch, &presetBar, &bypassSwitch, &bandLabel, &bandSwitch,
             &soloSwitch, &typeButton, &frequencySlider, &secondFrequencySlider, &gainSlider, &qSlider, &slopeBox,
             &removeButton, &makeupFader, &makeupSlider, &outputMeter })
        addAndMakeVisible (control);

    // The core decides which of these a band shows.
    updateSelectedBandControls();
}

QAEQUIV1::~QAEQUIV1()
{
    removeMouseListener (this);
    // No tick may come once the members that it reads are being destroyed.
    stopTimer();
}

bool QAEQUIV1::isAnalysisWanted() const
{
    return isEffectMeteringWanted (*this, parameters, Param::eqToggle);
}

void QAEQUIV1::updateAnalysisState()
{
    setAnalysis (isAnalysisWanted());
}

void QAEQUIV1::setAnalysis (bool isWanted)
{
    if (isWanted)
    {
        // A rate below 1 becomes 0 in the cast, and the test then keeps it out of the division.
        // The interval is in whole milliseconds: a rate of 30 would give 33.
        if (const auto rate = static_cast<int> (QAEQHistory::displayRate); rate > 0)
            startTimer (1000 / rate);
        else
            stopTimer();

        equaliser.setAnalysisOn (true);
    }
    else
    {
        // Analysis and clock stop before the display is cleared, so that no tick fills it again.
        equaliser.setAnalysisOn (false);
        stopTimer();
        clearAnalysisDisplay();
    }
}

void QAEQUIV1::clearAnalysisDisplay()
{
    resetSpectra();
    equaliser.resetDisplay();
    outputMeter.setLevels (-60.0f, -60.0f);
    outputMeter.repaint();
}

void QAEQUIV1::timerCallback()
{
    // Until readSpectra() reports a new pair, the last spectra stay on display. The output levels
    // below are read independently of this.
    if (equaliser.isAnalysisOn() && equaliser.readSpectra (preFrame, postFrame))
        setSpectra (preFrame, postFrame);

    // The left count decides for both sides; without news the meter keeps its levels.
    if (outputLevels.left.getNumAvailable() == 0)
        return;

    const auto right = outputLevels.right.readNext();
    const auto left = outputLevels.left.readNext();
    outputMeter.setLevels (left, right);
    outputMeter.repaint();
}

void QAEQUIV1::buttonClicked (juce::Button* button)
{
    // The panel handles the click first, so that the analysis is then judged by the switches as
    // the click has left them.
    EQPanel::buttonClicked (button);

    if (button == &onOffSwitch || button == &bypassSwitch)
        updateAnalysisState();
}

void QAEQUIV1::resized()
{
    const auto bottomRowY = 269;

    bypassSwitch.setBounds (85, 109, ControlSize::row, ControlSize::row);
    presetBar.setTopLeftPosition (5, 280);
    onOffSwitch.setBounds (85, 161, ControlSize::row, ControlSize::row);
    bandLabel.setBounds (464, bottomRowY, 30, 26);
    bandSwitch.setBounds (492, bottomRowY, ControlSize::row, ControlSize::row);
    soloSwitch.setBounds (521, bottomRowY, ControlSize::row, ControlSize::row);
    typeButton.setBounds (550, bottomRowY, 50, 26);
    frequencySlider.setBounds (603, bottomRowY, ControlSize::valueWidth, ControlSize::row);
    gainSlider.setBounds (666, bottomRowY, ControlSize::valueWidth, ControlSize::row);
    // The slope box shares its place with the gain slider, as the second frequency does with the Q
    // slider. updateSelectedBandControls() settles which of them the selected band shows.
    slopeBox.setBounds (666, bottomRowY, ControlSize::valueWidth, ControlSize::row);
    qSlider.setBounds (729, bottomRowY, ControlSize::valueWidth, ControlSize::row);
    secondFrequencySlider.setBounds (qSlider.getBounds());
    removeButton.setBounds (792, bottomRowY, ControlSize::row, ControlSize::row);
    makeupSlider.setBounds (1242, getHeight() - 31, 35, 26);
    makeupFader.setBounds (1252, 38, 14, 229);
    outputMeter.setBounds (1242, 40, 35, 225);
    frequencyLines.setBounds (displayArea);
    // The panel starts one margin to the left of the display and one above it, so its own point
    // (margin, margin) is the display's corner.
    curvePanel.setBounds (displayArea.getX() - margin, displayArea.getY() - margin, EQControlPanel::width,
                          EQControlPanel::height);
    // The selector opens upwards: its lower edge stays at 268, just above the row at 269, whatever
    // its height.
    typeSelector.setTopLeftPosition (430, 268 - typeSelector.getHeight());

    updateSelectedBandControls();
}

void QAEQUIV1::mouseDown (const juce::MouseEvent& e)
{
    // An event from a child has that child's coordinates. Unconverted, a click at (5, 5) in a
    // slider would be taken for the page's own corner.
    if (typeSelector.isVisible() && ! typeSelector.getBounds().contains (e.getEventRelativeTo (this).getPosition()))
        typeSelector.setVisible (false);
}

//==============================================================================
void QAEQUIV1::newOpenGLContextCreated()
{
    GLSubComponent::newOpenGLContextCreated();
    createSpectrumShader (getOwningContext());
}

void QAEQUIV1::openGLContextClosing()
{
    GLSubComponent::openGLContextClosing();
    // The shader belongs to the context, so it has to go while the context still exists.
    releaseSpectrumShader();
}

} // namespace zevrin
