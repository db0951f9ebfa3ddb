/*
 * Connects the curve, sliders, buttons and type selector to the one band that is selected. The
 * curve panel holds the selection, and its change messages lead to updateSelectedBandControls(),
 * which points the controls at that band's parameters by adding the band to the first index of
 * each block. Edits go the other way: a control's value is written through the writer or set in
 * the equaliser, then the curve is refreshed and repainted. The derived panel adds switches,
 * presets, make-up gain and a meter, and deals with its own switches before it passes other events
 * to the base.
 */
#include "ui/fx/EQUICore.h"

#include "core/app/Trace.h"
#include "core/params/QAParameterList.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/fx/FXColours.h"

namespace zevrin
{

namespace
{
BandType typeOf (const EqBand& band) noexcept
{
    return band.type;
}

// Tells which types use the gain parameter; the cuts and the band-pass show a slope instead.
bool hasGain (BandType type) noexcept
{
    return type == BandType::lowShelf || type == BandType::peak || type == BandType::highShelf;
}

// A picture's place in the list is also its type's number, as the item index is cast to and from
// BandType. Reordering one means reordering the other, and the tooltips' item numbers too.
const std::vector<Resource>& getTypePictures()
{
    using namespace Resources;
    static const std::vector<Resource> pictures { FXFilterLocut_png,   FXFilterLoshelf_png, FXFilterPeak_png,
                                                  FXFilterHishelf_png, FXFilterHicut_png,   FXFilterBandpass_png };
    return pictures;
}
} // namespace

// The sliders and the band switch start on the first band's parameters. The call at the end of the
// constructor moves them to the selected band or unbinds them if there is none.
EQUICore::EQUICore (QAPluginExtAPI& owner, QAParameterList& list, QAEQV1& eq)
    : MultiParametersAutomationControl (
        list, Param::eqFilterType, Param::eqSecondFrequency + Param::numEqBands - 1, this),
      parameters (list),
      equaliser (eq),
      writer (owner),
      curvePanel (owner, list, eq),
      typeSelector (getTypePictures(), nullptr, Param::none, this),
      bandSwitch (this, Resources::FXSwitch02_png, &list, Param::eqEnabled),
      soloSwitch (this, Resources::FXSwitchSolo_png),
      typeButton (this),
      frequencySlider (&writer, 1.0, {}, &list, Param::eqFrequency, "Frequency Slider", /* isLogarithmic */ true),
      secondFrequencySlider (&writer, 1.0, {}, &list, Param::eqSecondFrequency, "Frequency Slider", true),
      gainSlider (&writer, 0.1, {}, &list, Param::eqGain, "Gain Slider"),
      qSlider (&writer, 0.01, {}, &list, Param::eqQ, "Q Slider"),
      slopeBox (this, Resources::IconSelection_png, nullptr, Param::none),
      removeButton (this, Resources::FXSwitchX_png)
{
    curvePanel.setParameterSource (this);
    curvePanel.addChangeListener (this);

    typeSelector.setVisible (false);
    for (const auto [item, key] : std::initializer_list<std::pair<int, const char*>> {
             { 0, "LCF" }, { 1, "LSF" }, { 2, "PF" }, { 3, "HSF" }, { 4, "HCF" }, { 5, "BPF" } })
        typeSelector.setItemTooltip (item, juce::translate (key));

    bandLabel.setFont (dinProRegular16.getFont());
    bandLabel.setJustificationType (juce::Justification::centred);
    bandSwitch.setTooltip (juce::translate ("EQOnOff"));
    soloSwitch.setTooltip (juce::translate ("EQSolo"));
    typeButton.setTooltip (juce::translate ("EQFT"));

    frequencySlider.setTextValueSuffix ("Hz");
    secondFrequencySlider.setTextValueSuffix ("Hz");
    secondFrequencySlider.setTooltip (juce::translate ("EQFreqEx"));
    // These limits are the same as those of a drag on the curve, and so is the skew of Q below:
    // the middle of the slider's travel is 0.1 + 39.9 * 0.5^10, a Q of about 0.14.
    gainSlider.setRange (-18.0, 18.0, 0.1);
    gainSlider.setTextValueSuffix ("dB");
    gainSlider.setTooltip (juce::translate ("EQGain"));
    qSlider.setRange (0.1, 40.0, 0.01);
    qSlider.setSkewFactor (0.1);
    qSlider.setTooltip (juce::translate ("EQQ"));

    // Its IDs are the orders themselves, so it is written here rather than bound.
    slopeBox.setTooltip (juce::translate ("EQGain"));
    // The IDs start at 1 because a combo box returns 0 for no selection. Order 4 reads as 24.
    for (int order = 1; order <= 6; ++order)
        slopeBox.addItem (juce::String (order * 6), order);

    removeButton.setOverlayUnderImage (false);
    removeButton.setTooltip (juce::translate ("EQRemove"));

    // A written value can move the handle and change the sum, so both are worked out again before
    // the repaint.
    writer.onSliderWritten = [this] (juce::Slider&)
    {
        curvePanel.updateBandHandle (curvePanel.getSelectedBand());
        curvePanel.updateTotalCurve();
        repaintCurve();
    };

    updateSelectedBandControls();
}

EQUICore::~EQUICore()
{
    // A pending update must not arrive while the members are being destroyed, and the listener has
    // to go while the curve panel still exists.
    cancelPendingUpdate();
    curvePanel.removeChangeListener (this);
}

void EQUICore::repaintCurve()
{
    curvePanel.repaint();
}

// An index that is already set is not set again, though adoptParameter() still runs with the given
// interval. Param::none just unbinds the slider.
void EQUICore::rebind (QATextSlider& slider, int index, double interval)
{
    if (slider.getParameterIndex() != index)
        slider.setParameterIndex (index);

    if (index != Param::none)
        adoptParameter (slider, slider, interval);
}

//==============================================================================
void EQUICore::comboBoxChanged (juce::ComboBox* box)
{
    const auto band = curvePanel.getSelectedBand();

    if (box != &slopeBox || band < 0 || slopeBox.getSelectedId() < 1)
        return;

    // The ID is the order, so it is written as it stands: the item that reads 12 writes 2.
    writer.writeAsGesture (Param::eqOrder + band, static_cast<float> (slopeBox.getSelectedId()), &slopeBox);
    curvePanel.updateBandHandle (band);
    curvePanel.updateTotalCurve();
    repaintCurve();
    // The order also decides whether a cut shows its Q, so the controls are laid out again.
    showBandControls (band);
}

void EQUICore::buttonClicked (juce::Button* button)
{
    const auto band = curvePanel.getSelectedBand();

    if (band < 0)
        return;

    // This snapshot is taken before any write below, so it describes the band as it was at the
    // click.
    const auto settings = equaliser.getBand (band);

    if (button == &typeButton)
    {
        // The selector opens on the current type. The choice comes back later as a change message
        // and ends in changeBandType().
        typeSelector.setSelectedIndex (static_cast<int> (settings.type));
        typeSelector.setVisible (true);
        typeSelector.toFront (false);
    }
    else if (button == &bandSwitch)
    {
        // Off is written as -1, not 0, just as it is for eqActivated below.
        writer.writeAsGesture (Param::eqEnabled + band, bandSwitch.getToggleState() ? 1.0f : -1.0f, &bandSwitch);
        curvePanel.updateTotalCurve();
    }
    else if (button == &soloSwitch)
    {
        const auto isSolo = soloSwitch.getToggleState();
        // Solo is set in the equaliser directly, with no parameter write and so no gesture for the
        // host.
        equaliser.setSoloBand (isSolo ? band : QAEQV1::noBand);

        if (isSolo)
            curvePanel.updateSoloRange (band);

        // While a band is soloed its gain and slope are locked, in line with the drag, which then
        // leaves the gain alone. updateSelectedBandControls() applies the same rule when the
        // selection changes.
        gainSlider.setEnabled (! isSolo);
        slopeBox.setEnabled (! isSolo);
    }
    else if (button == &removeButton && settings.activated)
    {
        // Solo is lifted first, as otherwise the equaliser would still be soloing a band that is
        // no longer active.
        if (equaliser.getSoloBand() == band)
            equaliser.setSoloBand (QAEQV1::noBand);

        writer.writeAsGesture (Param::eqActivated + band, -1.0f);
        curvePanel.updateBandHandle (band);
        curvePanel.updateTotalCurve();
        updateSelectedBandControls();
    }

    repaintCurve();
}

void EQUICore::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &typeSelector)
        changeBandType (typeSelector.getSelectedIndex());
    else if (source == &curvePanel)
        updateSelectedBandControls();
}

// Gives the selected band a new type together with the values that the type needs. The needs are
// collected first, then all gestures open, the needs and the type are written, and the gestures
// close. An index outside the known types, or no selected band, changes nothing.
void EQUICore::changeBandType (int newType)
{
    const auto band = curvePanel.getSelectedBand();

    if (band < 0 || newType < 0 || newType > static_cast<int> (BandType::bandPass))
        return;

    const auto type = static_cast<BandType> (newType);
    const auto current = equaliser.getBand (band);
    const auto* source = &typeSelector;
    const auto typeIndex = Param::eqFilterType + band;

    // What the new type needs, written before the type so that the band is rebuilt once, with all of it.
    std::vector<std::pair<int, float>> needs;

    // Leaving a type with gain for one without resets the gain to 0 dB and the order to 2, which
    // the slope box shows as 12. A band-pass also gets an upper edge at 1.2 times its frequency:
    // 1000 Hz gives 1200 Hz. A change to a peak, or between types without gain, rewrites just the
    // type.
    if (hasGain (typeOf (current)) && ! hasGain (type))
    {
        needs = { { Param::eqGain + band, 0.0f }, { Param::eqOrder + band, 2.0f } };

        if (type == BandType::bandPass)
            needs.emplace_back (Param::eqSecondFrequency + band, current.frequency * 1.2f);
    }
    else if (type == BandType::lowShelf || type == BandType::highShelf)
    {
        // A shelf starts at 6 dB whatever the gain was before, so a peak at -3 dB also becomes a
        // shelf at +6 dB.
        needs = { { Param::eqGain + band, 6.0f } };
    }

    // The host records the new type as one gesture over all that it rewrites.
    for (const auto& [index, value] : needs)
        writer.beginGesture (index);

    writer.beginGesture (typeIndex);

    if (! needs.empty())
    {
        equaliser.setRebuildOnChange (false);

        for (const auto& [index, value] : needs)
            writer.write (index, value, source);

        // Rebuilding has to be on again before the type is written, as that write is the one that
        // rebuilds the band with all the new values.
        equaliser.setRebuildOnChange (true);
    }

    writer.write (typeIndex, static_cast<float> (newType), source);

    for (const auto& [index, value] : needs)
        writer.endGesture (index);

    writer.endGesture (typeIndex);
    typeButton.setImage (typeSelector.getItemImage (newType));

    // The solo span depends on the band's type and edges, so it is worked out again after the
    // writes.
    if (equaliser.getSoloBand() == band)
        curvePanel.updateSoloRange (band);

    curvePanel.updateBandHandle (band);
    curvePanel.updateTotalCurve();
    repaintCurve();
    showBandControls (band);
    updateFrequencyTooltip();
}

// Brings the whole display in line with the parameters. The selection is settled first, because
// the controls follow it: with no band selected, or one that is no longer active, it moves to the
// highest active band. Then each handle is updated, since any band may have changed, and the sum
// comes last.
void EQUICore::refreshFromParameters()
{
    if (const auto band = curvePanel.getSelectedBand(); band < 0 || ! equaliser.getBand (band).activated)
        curvePanel.selectHighestActiveBand();

    updateSelectedBandControls();

    for (int band = 0; band < Param::numEqBands; ++band)
        curvePanel.updateBandHandle (band);

    curvePanel.updateTotalCurve();
    repaintCurve();
}

//==============================================================================
void EQUICore::updateSelectedBandControls()
{
    const auto band = curvePanel.getSelectedBand();

    if (band < 0)
    {
        for (auto* control : std::initializer_list<juce::Component*> {
                 &bandLabel, &bandSwitch, &soloSwitch, &typeButton, &frequencySlider, &secondFrequencySlider,
                 &gainSlider, &qSlider, &removeButton })
            control->setEnabled (false);

        // Without a band the controls are unbound as well as disabled, so that none stays tied to
        // the parameter of a band selected earlier.
        bandSwitch.setParameterIndex (Param::none);
        frequencySlider.setParameterIndex (Param::none);
        secondFrequencySlider.setParameterIndex (Param::none);
        gainSlider.setParameterIndex (Param::none);
        qSlider.setParameterIndex (Param::none);
        trace ("EQUI, controls are disabled");
        return;
    }

    trace ("EQUI, controls are enabled");
    // All values shown below come from this one snapshot, so they belong together.
    const auto settings = equaliser.getBand (band);
    const auto isSoloed = equaliser.getSoloBand() == band;

    bandLabel.setEnabled (true);
    bandSwitch.setEnabled (true);
    bandSwitch.setParameterIndex (Param::eqEnabled + band);
    soloSwitch.setEnabled (true);
    typeButton.setEnabled (true);
    frequencySlider.setEnabled (true);
    rebind (frequencySlider, Param::eqFrequency + band, 1.0);
    secondFrequencySlider.setEnabled (true);
    gainSlider.setEnabled (! isSoloed);
    slopeBox.setEnabled (! isSoloed);
    qSlider.setEnabled (true);
    removeButton.setEnabled (true);

    bandLabel.setText ("Q" + juce::String (band + 1), juce::dontSendNotification);
    // The colours are one place ahead of the bands: band 0 reads Q1 and takes entry 1.
    bandLabel.setColour (juce::Label::textColourId, fxPointColours[static_cast<size_t> (band) + 1]);

    // Values are set without notification here and in showBandControls(), as showing a band must
    // not come back as an edit of it.
    bandSwitch.setToggleState (settings.enabled, juce::dontSendNotification);
    soloSwitch.setToggleState (isSoloed, juce::dontSendNotification);
    typeButton.setImage (typeSelector.getItemImage (static_cast<int> (settings.type)));
    frequencySlider.setValue (settings.frequency, juce::dontSendNotification);

    showBandControls (band);
    updateFrequencyTooltip();
}

// Lays out the controls for one of three kinds of band: a cut has a slope and perhaps Q, a
// band-pass a slope and a second frequency, and the rest gain and Q. The slope box and the gain
// slider are never shown together. A slider is bound to the band just where its kind uses it, so a
// hidden one can keep an earlier binding until it is needed again.
void EQUICore::showBandControls (int band)
{
    const auto settings = equaliser.getBand (band);

    if (settings.isCutFilter())
    {
        gainSlider.setVisible (false);
        slopeBox.setSelectedId (settings.order, juce::dontSendNotification);
        slopeBox.setVisible (true);
        secondFrequencySlider.setVisible (false);
        // A first-order cut, 6 dB per octave, has no resonance to set, so its Q is hidden.
        qSlider.setVisible (settings.order > 1);
        rebind (qSlider, Param::eqQ + band, 0.01);
        qSlider.setSkewFactor (0.1);
        qSlider.setValue (settings.q, juce::dontSendNotification);
    }
    else if (settings.isBandPass())
    {
        gainSlider.setVisible (false);
        slopeBox.setSelectedId (settings.order, juce::dontSendNotification);
        slopeBox.setVisible (true);
        rebind (secondFrequencySlider, Param::eqSecondFrequency + band, 1.0);
        secondFrequencySlider.setValue (settings.secondFrequency, juce::dontSendNotification);
        secondFrequencySlider.setVisible (true);
        qSlider.setVisible (false);
    }
    else
    {
        rebind (gainSlider, Param::eqGain + band, 0.1);
        gainSlider.setValue (settings.gainDb, juce::dontSendNotification);
        gainSlider.setVisible (true);
        slopeBox.setVisible (false);
        secondFrequencySlider.setVisible (false);
        qSlider.setVisible (true);
        rebind (qSlider, Param::eqQ + band, 0.01);
        qSlider.setSkewFactor (0.1);
        qSlider.setValue (settings.q, juce::dontSendNotification);
    }
}

void EQUICore::updateFrequencyTooltip()
{
    // In a band-pass the main frequency is the lower edge, with the second one above it, so the
    // slider gets a different tooltip.
    if (const auto band = curvePanel.getSelectedBand(); band >= 0)
        frequencySlider.setTooltip (juce::translate (equaliser.getBand (band).isBandPass() ? "EQFreqLf" : "EQFreq"));
}

//==============================================================================
EQPanel::EQPanel (Zvr2AudioProcessor& owner, QAEQV1& eq)
    : EQUICore (owner, owner.getParameterList(), eq),
      onOffSwitch (this, parameters, Param::eqToggle),
      presetBar (owner, PresetKind::equaliser),
      bypassSwitch (this, parameters, Param::fxRunning),
      makeupFader (&writer, 0.1, Resources::FXSlider01_png, &parameters, Param::eqMakeupGain),
      makeupSlider (&writer, 0.1, {}, &parameters, Param::eqMakeupGain, "EQGainMakeupVSlider"),
      outputMeter (loadImage (Resources::Meter02_png), -60.0f, -60.0f, 0.0f)
{
    presetBar.setLoadButtonTooltip ("EQLoad");
    // The fader and the slider are two views of the same parameter, so they share a text.
    makeupFader.setTooltip (juce::translate ("ManuGain"));
    makeupSlider.setTooltip (juce::translate ("ManuGain"));
    outputMeter.setTooltip (juce::translate ("OutMeter"));
}

// The equaliser is held by reference and has to outlive the panel. Its analysis is switched off
// before the display is reset.
EQPanel::~EQPanel()
{
    // The analysis stops with the editor that looked at it.
    equaliser.setAnalysisOn (false);
    equaliser.resetDisplay();
}

void EQPanel::buttonClicked (juce::Button* button)
{
    // These two switches are handled before the base, which returns early when no band is
    // selected; they have to work without one.
    if (button == &onOffSwitch || button == &bypassSwitch)
        writer.writeAsGesture (*button);
    else
        EQUICore::buttonClicked (button);
}

void EQPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The base acts on the type selector and the curve panel alone, so changes of these switches
    // have to be picked out here.
    if (source == &onOffSwitch || source == &bypassSwitch)
        switchesChanged();
    else
        EQUICore::changeListenerCallback (source);
}

} // namespace zevrin
