#pragma once

#include "core/host/QAFileExporter.h"
#include "ui/controls/common/QAImageControl.h"

namespace zevrin
{

/** What every clickable picture does first: it shows the hand and reports to its listener, if it has one. */
void makeClickable (juce::Button&, juce::Button::Listener*);

/** A push button drawn from a strip of two frames, normal above pressed. */
class QAClickButton : public juce::Button, public QAImageControl
{
public:
    QAClickButton (juce::Button::Listener*, Resource picture, const juce::String& text = {});

    /** On at first. Without the overlay, hovering dims the picture. */
    void setHoverOverlay (bool shouldOverlay) noexcept { hover = shouldOverlay ? Hover::overlayAbove : Hover::dim; }

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isPressed) override;
    void paintWithOpacity (juce::Graphics&, bool isHighlighted, bool isPressed, float opacity);

private:
    Hover hover = Hover::overlayAbove;
};

/** A button out of which a MIDI file is dragged into another program. Clicking it does nothing. */
class QAExportClickButton final : public QAClickButton
{
public:
    QAExportClickButton (QAFileExporter&, Resource picture, const juce::String& text = {});

    /** Off at first. On, a drag that begins with Shift held carries the audio file instead. */
    void setAudioWithShift (bool shouldOffer) noexcept { offersAudio = shouldOffer; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    QAFileExporter& exporter;
    bool hasExportedInThisPress = false, offersAudio = false;
};

} // namespace zevrin
