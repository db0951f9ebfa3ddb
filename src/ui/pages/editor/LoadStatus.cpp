/*
 * Reports on the loading of a library in two components. The curtain centres a spinner over the
 * editor during a load. The banner reads a LibraryLoader after the load, keeps one translated
 * message from it and paints that until the next call of show.
 */
#include "ui/pages/editor/LoadStatus.h"

#include "core/app/LocalAppInfo.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
/** A library as the top bar's selector calls it; one that this instrument does not know by its code. */
juce::String getLibraryCaption (const juce::String& libraryName)
{
    constexpr const char* captionKeys[] { "LibFinger", "LibPick" };
    const auto& app = getLocalAppInfo();

    // Bounded by the shorter of the two lists, so a further library without a caption key falls
    // through to its plain name.
    for (int index = 0; index < std::min (app.getNumLibraries(), static_cast<int> (std::size (captionKeys))); ++index)
        if (app.getLibraryName (index) == libraryName)
            return juce::translate (captionKeys[index]);

    return libraryName;
}
} // namespace

LoadingCurtain::LoadingCurtain()
{
    spinner.setInterceptsMouseClicks (false, false);
    addChildComponent (spinner);

    setAlwaysOnTop (true);
    setMouseCursor (juce::MouseCursor::WaitCursor);
}

void LoadingCurtain::resized()
{
    constexpr int size = 50, top = 167;
    // Centred across, at a fixed height: in a width of 1280 the spinner starts at x = 615.
    spinner.setBounds ((getWidth() - size) / 2, top, size, size);
}

//==============================================================================
LoadStatusBanner::LoadStatusBanner()
{
    setBounds (290, 85, 650, 60);
    setInterceptsMouseClicks (false, false);
}

void LoadStatusBanner::show (const LibraryLoader& loader)
{
    const auto standsIn = loader.getLibraryStoodInFor();
    isFailure = ! loader.hasSucceeded();

    // Failure is tested first, so it hides any note about a library that stands in. An empty name
    // there means that none was asked for, which has a text of its own.
    if (isFailure)
        message = juce::translate ("LoadSamplesFailed");
    else if (standsIn)
        message = juce::translate (standsIn->isEmpty() ? "StateNamesNoLibrary" : "StateLibraryMissing")
                      .replace ("<asked>", getLibraryCaption (*standsIn))
                      .replace ("<playing>", getLibraryCaption (loader.getLibraryName()));
    else
        message.clear();

    // An empty message hides the banner, so one call of show also clears what an earlier load
    // left.
    setVisible (message.isNotEmpty());
    repaint();
}

void LoadStatusBanner::paint (juce::Graphics& g)
{
    constexpr int margin = 16, maximumLines = 3;

    // A failure is red; a library that plays in place of another is only worth knowing.
    g.fillAll (juce::Colour (isFailure ? 0x99980000 : 0xb0203848));
    g.setColour (juce::Colours::white);
    g.setFont (withFaceFor (message, getLocalisedTextFont().withHeight (16.0f)));
    g.drawFittedText (message, getLocalBounds().reduced (margin, 0), juce::Justification::centredLeft, maximumLines);
}

} // namespace zevrin
