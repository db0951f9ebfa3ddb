#include "ui/controls/buttons/QAClickButton.h"

namespace zevrin
{

void makeClickable (juce::Button& button, juce::Button::Listener* listener)
{
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);

    if (listener != nullptr)
        button.addListener (listener);
}

QAClickButton::QAClickButton (juce::Button::Listener* listener, Resource picture, const juce::String& caption)
    : juce::Button ({}),
      QAImageControl (picture)
{
    makeClickable (*this, listener);
    setButtonText (caption);
}

void QAClickButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isPressed)
{
    paintWithOpacity (g, isHighlighted, isPressed, 1.0f);
}

void QAClickButton::paintWithOpacity (juce::Graphics& g, bool isHighlighted, bool isPressed, float opacity)
{
    drawFrame (g, getImage(), Frame::ofTwo (isPressed), getLocalBounds(), hoverIf (isHighlighted, hover), opacity);
    drawCaption (g, getButtonText(), getLocalBounds());
}

QAExportClickButton::QAExportClickButton (QAFileExporter& source, Resource picture, const juce::String& caption)
    : QAClickButton (nullptr, picture, caption),
      exporter (source)
{
}

void QAExportClickButton::mouseDown (const juce::MouseEvent& e)
{
    // The system's drag can swallow the release, so the press has to start afresh as well.
    hasExportedInThisPress = false;
    QAClickButton::mouseDown (e);
}

void QAExportClickButton::mouseDrag (const juce::MouseEvent& e)
{
    if (std::exchange (hasExportedInThisPress, true))
        return;

    constexpr bool canMoveFiles = false;
    const auto mode = offersAudio && e.mods.isShiftDown() ? QAFileExporter::Mode::wav : QAFileExporter::Mode::midi;

    if (const auto path = exporter.exportToFile (mode); path.isNotEmpty())
        juce::DragAndDropContainer::performExternalDragDropOfFiles ({ path }, canMoveFiles);
}

void QAExportClickButton::mouseUp (const juce::MouseEvent&)
{
    hasExportedInThisPress = false;
    setState (isMouseOver() ? buttonOver : buttonNormal);
}

} // namespace zevrin
