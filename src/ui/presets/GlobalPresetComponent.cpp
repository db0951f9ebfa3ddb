/*
 * Runs the bar for global presets: a button with the current name, whose outline fills up as the
 * riff plays, between buttons for stepping, riff playback and saving. The name button polls the
 * phrasor on a timer and repaints itself, while the name is rebuilt whenever the parameters or one
 * of the preset windows report a change. Stepping away from a modified preset asks first. Saving
 * overwrites the current file only if it is still the one the bar names, and otherwise opens the
 * save dialog.
 */
#include "ui/presets/GlobalPresetComponent.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/presets/PresetBrowsers.h"

namespace zevrin
{

namespace
{
constexpr float outlineCorner = 13.0f, outlineThickness = 2.0f;
constexpr int progressIntervalMs = 100;

// The outline's stretches, clockwise from the top centre: the straight to the right end, its half circle, the bottom,
// the left half circle and the straight back to the centre.
constexpr float topRight = 87.0f;
// Each end is a distance along the outline from the top centre, so the drawing below only has to
// compare the length with them in turn.
constexpr float rightEnd = topRight + RiffProgressOutline::halfCircle;
constexpr float bottomEnd = RiffProgressOutline::width + rightEnd - 26.0f;
constexpr float leftEnd = RiffProgressOutline::perimeter - topRight;

void strokeArc (juce::Graphics& g, float centreX, float fromRadians, float toRadians)
{
    // A radius of 12 with a 2 px stroke covers 11 to 13 px from the centre, so the arcs join the
    // straight bars at rows 0 and 24 without a step.
    constexpr float centreY = 13.0f, radius = 12.0f;
    juce::Path arc;
    arc.addCentredArc (centreX, centreY, radius, radius, 0.0f, fromRadians, toRadians, true);
    g.strokePath (arc, juce::PathStrokeType (outlineThickness));
}

void fillStraight (juce::Graphics& g, float x, float y, float length)
{
    // Rounding outwards to whole pixels keeps the bars sharp. A length of 10.5 from x 100 fills 11
    // px.
    g.fillRect (juce::Rectangle<float> (x, y, length, outlineThickness).getSmallestIntegerContainer());
}
} // namespace

void drawRiffProgressOutline (juce::Graphics& g, float length)
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    if (length <= 0.0f)
        return;

    g.setColour (juce::Colour (0xff006088));

    // A complete outline is one closed shape, so no seams show between the stretches.
    if (length >= RiffProgressOutline::perimeter)
    {
        g.drawRoundedRectangle (0.5f, 0.5f, 199.0f, 25.0f, outlineCorner, outlineThickness);
        return;
    }

    // Each stretch is drawn up to the given length, and the function returns at the one where the
    // length ends. The later ones can thus take the earlier ones as complete.
    fillStraight (g, 100.0f, 0.0f, std::min (length, topRight));

    if (length <= topRight)
        return;

    // Arc length divided by the corner's radius is the angle in radians, clockwise from the top.
    strokeArc (g, 187.0f, 0.0f, std::min (length - topRight, RiffProgressOutline::halfCircle) / outlineCorner);

    if (length <= rightEnd)
        return;

    if (length <= bottomEnd)
    {
        // The bottom fills from right to left, so its left edge moves while the right one stays at
        // 187. When 74 px are still to go, the bar starts at 87 and is 100 px long.
        const auto start = 13.0f + bottomEnd - length;
        fillStraight (g, start, 24.0f, 187.0f - start);
        return;
    }

    fillStraight (g, 13.0f, 24.0f, 174.0f);

    if (length <= leftEnd)
    {
        // The angle runs from pi at the bottom to two pi at the top. With half of the half circle
        // left it is 1.5 pi, the leftmost point.
        strokeArc (g, 13.0f, pi, (2.0f - (leftEnd - length) / RiffProgressOutline::halfCircle) * pi);
        return;
    }

    strokeArc (g, 13.0f, pi, 2.0f * pi);
    fillStraight (g, 13.0f, 0.0f, length - leftEnd);
}

//==============================================================================
PresetMenuButton::PresetMenuButton (juce::Button::Listener* listener, const QAPhrasor& sequencer) : phrasor (sequencer)
{
    addListener (listener);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setSize (RiffProgressOutline::width, RiffProgressOutline::height);
    // The phrasor is polled rather than listened to, so it has to outlive this button.
    startTimer (progressIntervalMs);
}

void PresetMenuButton::timerCallback()
{
    // Both are written by the audio thread; a riff that changes length between the two reads is drawn right next time.
    const auto length = std::max (1, phrasor.getLength());
    // The length is at least 1, so an empty riff does not divide by zero. A tick halfway through
    // the riff gives half the perimeter.
    const auto ratio = static_cast<float> (phrasor.getCurrentTick()) / static_cast<float> (length);
    const auto newLength = ratio * RiffProgressOutline::perimeter;

    // Steps of half a pixel are enough, but reaching or leaving either end always shows.
    const auto isInside = newLength > 0.0f && newLength < RiffProgressOutline::perimeter;

    if (std::abs (newLength - progressLength) < 0.5f && (newLength == progressLength || isInside))
        return;

    // This is the length last painted and stays put when a step is skipped, so small steps add up
    // until they reach half a pixel.
    progressLength = newLength;
    repaint();
}

void PresetMenuButton::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    fillNameButton (g, getLocalBounds().toFloat(), isHighlighted);
    drawRiffProgressOutline (g, progressLength);

    const auto text = getButtonText();

    if (text.isEmpty())
        return;

    const auto font = withFaceFor (text, getLookAndFeel().getTextButtonFont (*this, getHeight()));
    g.setFont (font);
    g.setColour (juce::Colours::white);

    // A name too long to show keeps its "*" in view.
    if (text.endsWith ("*") && font.getStringWidthFloat (text) > static_cast<float> (getWidth()))
    {
        // The mark gets its own strip at the right edge, its width rounded up plus 2 px. The name
        // is shortened with an ellipsis in what remains.
        const auto markWidth = juce::roundToInt (std::ceil (font.getStringWidthFloat ("*"))) + 2;
        g.drawText (text.dropLastCharacters (1), 0, 0, getWidth() - markWidth, getHeight(),
                    juce::Justification::centred, true);
        g.drawText ("*", getWidth() - markWidth, 0, markWidth, getHeight(), juce::Justification::centred, false);
    }
    else
    {
        g.drawText (text, getLocalBounds(), juce::Justification::centred, false);
    }
}

//==============================================================================
GlobalPresetComponent::GlobalPresetComponent (Zvr2AudioProcessor& owner)
    : processor (owner),
      writer (owner),
      parameters (owner.getParameterList()),
      manager (owner.getPresets().getGlobal()),
      windows (owner, PresetKind::global, *this)
{
    riffPlayButton.emplace (this, Resources::RiffButtonPlay_png, &parameters, Param::riffPlay);
    menuButton = std::make_unique<PresetMenuButton> (this, owner.getPhrasor());
    menuButton->setLookAndFeel (&getSharedLookAndFeelV1());

    for (auto* button : std::initializer_list<juce::Button*> { &steps.previous, &*riffPlayButton, menuButton.get(),
                                                               &steps.next, &steps.save })
        addAndMakeVisible (button);

    menuButton->setTooltip (juce::translate ("PresetLoad"));
    riffPlayButton->setTooltip (juce::translate ("RiffPlay"));

    showPresetName();
    parameters.addChangeListener (this);
    // Setting the size calls resized(), which uses the play and menu buttons, so it comes after
    // both have been made.
    setSize (width, height);
}

GlobalPresetComponent::~GlobalPresetComponent()
{
    parameters.removeChangeListener (this);
    // The look is shared and not the button's own, so the button lets go of it before it is
    // destroyed.
    menuButton->setLookAndFeel (nullptr);
}

void GlobalPresetComponent::resized()
{
    constexpr auto button = PresetStepButtons::size;
    layOutDarkBar ({ { &steps.previous, button },
                     { &*riffPlayButton, button },
                     { menuButton.get(), RiffProgressOutline::width },
                     { &steps.next, button },
                     { &steps.save, button } });
}

void GlobalPresetComponent::showPresetName()
{
    // The text is always rebuilt whole from the manager and the modified state, so calling this
    // again after either changes is enough.
    menuButton->setButtonText (
        skippedNotice.getText (withModifiedMark (manager.getCurrentName(), parameters.isModified())));
}

void GlobalPresetComponent::step (bool forwards)
{
    // The question may be answered after this method has returned, so the direction is captured by
    // value.
    const auto stepNow = [this, forwards] { skippedNotice.report (stepThroughPresets (manager, forwards)); };

    if (parameters.isModified())
        askThen (makeUnsavedWarningOptions (this), *this, stepNow);
    else
        stepNow();
}

void GlobalPresetComponent::buttonClicked (juce::Button* button)
{
    // The step and save buttons are dealt with in here; only the other two go on to the checks
    // below.
    if (steps.handleClick (
            button, [this] (bool forwards) { step (forwards); }, [this] { showSaveDialog(); }))
        return;

    if (button == menuButton.get())
    {
        windows.showBrowser();
    }
    else if (button == &*riffPlayButton)
    {
        // The parameter is a switch held as a float, on from 0.5 upwards. The click writes the
        // opposite value as one complete gesture.
        const auto isPlaying = parameters.getParameterValue (Param::riffPlay) >= 0.5f;
        writer.writeAsGesture (Param::riffPlay, isPlaying ? 0.0f : 1.0f);
    }
}

void GlobalPresetComponent::showSaveDialog()
{
    windows.showSaveDialog (std::make_unique<GlobalPresetSaveDialog> (this, processor));
}

void GlobalPresetComponent::saveCurrentPreset()
{
    const auto entry = manager.getCurrentEntry();
    const auto named = manager.getCurrent();

    // Only the file that the bar names may be overwritten. After a rescan that lost it, a move, or a state from the
    // host under another name, there is none, and the user chooses where the preset goes.
    if (! entry.file.existsAsFile() || entry.file != named.file || entry.name != named.name)
    {
        showSaveDialog();
        return;
    }

    // The library is the one loaded now, while author, dist, type and category carry over from the
    // entry. The rating is read from the file before the save writes over it, so it is kept.
    const QAPresetManager::GlobalInfo info { .author = entry.author,
                                             .lib = getLibraryTagName (processor.getLoader().getLibraryName()),
                                             .dist = entry.dist,
                                             .type = entry.type,
                                             .category = entry.category,
                                             .rating = readPresetInfo (entry.file).rating };

    // Only a successful save clears the modified state. After a failure the preset still counts as
    // modified, and stepping away still asks.
    if (manager.saveGlobalPreset (entry.file, info))
        parameters.clearModifiedState();
    else
        showFailure (makeSaveFailedOptions (this, entry.file));
}

void GlobalPresetComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The windows report here as well because they were given this component as their listener.
    if (source == &parameters || windows.isOneOfThem (source))
        showPresetName();
}

} // namespace zevrin
