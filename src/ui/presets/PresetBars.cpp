/*
 * Builds the preset bars, and turns clicks on them into steps through the presets, a save dialog
 * or a browser window. A click reaches PresetComponent::buttonClicked, which offers it to
 * PresetStepButtons::handleClick first and opens the browser only for the wide name button. A step
 * loads a preset through the manager, then hands its result to SkippedPresetsNotice, which calls
 * back to refresh the name. PresetBarWindows owns the browser and the dialog, and the bar
 * refreshes its name on their change messages and on the manager's currentChanged notice.
 */
#include "ui/presets/PresetBars.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/presets/PresetContent.h"

namespace zevrin
{

namespace
{
constexpr float nameButtonCorner = 13.0f;
} // namespace

PresetStepButtons::PresetStepButtons (juce::Button::Listener* listener, bool isDark)
    : previous (listener, isDark ? Resources::RiffButtonPre_png : Resources::WhiteIconPrev_png),
      next (listener, isDark ? Resources::RiffButtonNext_png : Resources::WhiteIconNext_png),
      save (listener, isDark ? Resources::PresetSave2_png : Resources::WhiteIconSave_png)
{
    for (auto* button : { &previous, &next, &save })
    {
        button->setHoverOverlay (isDark);
        button->setOverlayUnderImage (false);
    }

    previous.setTooltip (juce::translate ("PresetPrev"));
    next.setTooltip (juce::translate ("PresetNext"));
    save.setTooltip (juce::translate ("PresetSave"));
}

// Tells the buttons apart by address, so a null or foreign pointer gives false and runs neither
// callback. The callbacks run before this returns, so lambdas that capture locals by reference
// would still be valid here. The parameter `save` hides the button of that name, hence
// `this->save` in the comparison.
bool PresetStepButtons::handleClick (const juce::Button* button,
                                     const std::function<void (bool)>& step,
                                     const std::function<void()>& save) const
{
    if (button == &next || button == &previous)
        step (button == &next);
    else if (button == &this->save)
        save();
    else
        return false;

    return true;
}

void layOutDarkBar (std::initializer_list<std::pair<juce::Component*, int>> buttonsAndWidths)
{
    // The gap is added after each button, the last included, so a bar's width must be the sum of
    // its buttons plus one gap fewer than there are buttons.
    constexpr int gap = 2;
    auto x = 0;

    for (const auto& [button, buttonWidth] : buttonsAndWidths)
    {
        button->setBounds (x, 0, buttonWidth, PresetStepButtons::size);
        x += buttonWidth + gap;
    }
}

void fillNameButton (juce::Graphics& g, juce::Rectangle<float> area, bool isHighlighted)
{
    // The cast picks the withAlpha overload that takes 0 to 255; a plain int would be ambiguous
    // between that one and the float one. 0x40 is 64 of 255, about a quarter opaque.
    g.setColour (juce::Colours::black.withAlpha (static_cast<juce::uint8> (0x40)));
    g.fillRoundedRectangle (area, nameButtonCorner);

    if (isHighlighted)
    {
        // A second, white layer goes over the black one, 26 of 255 or about a tenth opaque, so
        // highlighting lightens the field instead of replacing it.
        g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x1a)));
        g.fillRoundedRectangle (area, nameButtonCorner);
    }
}

void PresetLoadButton::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    fillNameButton (g, getLocalBounds().toFloat(), isHighlighted);

    if (getButtonText().isNotEmpty())
    {
        // The face is chosen for the text itself, starting from the look-and-feel's font for this
        // button's height. The last argument of drawText shortens a name that is too wide with an
        // ellipsis.
        g.setFont (withFaceFor (getButtonText(), getLookAndFeel().getTextButtonFont (*this, getHeight())));
        g.setColour (juce::Colours::white);
        g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, true);
    }
}

//==============================================================================
PresetBarWindows::PresetBarWindows (Zvr2AudioProcessor& owner, PresetKind presetKind, juce::ChangeListener& listener)
    : processor (owner),
      kind (presetKind),
      bar (listener)
{
}

PresetBarWindows::~PresetBarWindows() = default;

void PresetBarWindows::showBrowser()
{
    if (! browserWindow)
        browserWindow.emplace (&bar, processor, kind);

    browserWindow->showWithFreshList();
    saveDialog.reset();
}

// Takes ownership. The dialog must not be null, since it is shown at once. An earlier dialog is
// destroyed by the assignment, before the new one appears but after the caller has built it.
void PresetBarWindows::showSaveDialog (std::unique_ptr<PresetSaveDialog> dialog)
{
    saveDialog = std::move (dialog);
    saveDialog->showOnDesktop();
}

// The null test comes first because saveDialog.get() is null while no dialog is open, and a null
// source would otherwise match it. The window is cast to its ChangeBroadcaster base so that both
// sides point to the same part of the object.
bool PresetBarWindows::isOneOfThem (juce::ChangeBroadcaster* source) const
{
    return source != nullptr
           && (source == saveDialog.get()
               || (browserWindow && source == static_cast<const juce::ChangeBroadcaster*> (&*browserWindow)));
}

void SkippedPresetsNotice::report (const PresetStep& step)
{
    if (! step.skipped.isEmpty())
    {
        notice = juce::translate ("PresetSkipped") + " " + step.skipped.joinIntoString (", ");
        // The timer restarts from the full duration if a further step skips files while a notice
        // is still showing.
        startTimer (durationMs);
    }

    // The callback runs at the start as well as at the end: the bar asks getText again and gets
    // the notice just set, or the new preset's name if there is none.
    onEnd();
}

void SkippedPresetsNotice::timerCallback()
{
    // A juce::Timer repeats until stopped. The notice must be cleared before onEnd, because the
    // bar then calls getText, which would return the old notice while it is not empty.
    stopTimer();
    notice.clear();
    onEnd();
}

//==============================================================================
PresetComponentBase::PresetComponentBase (Zvr2AudioProcessor& owner,
                                          PresetKind presetKind,
                                          const juce::String& library,
                                          Style barStyle)
    : processor (owner),
      kind (presetKind),
      libraryName (library),
      style (barStyle),
      manager (*owner.getPresets().getPresetManagerOfKind (presetKind, library)),
      steps (this, barStyle == Style::dark)
{
    const auto isDark = style == Style::dark;

    if (isDark)
    {
        loadButton = std::make_unique<PresetLoadButton>();
        loadButton->addListener (this);
        loadButton->setMouseCursor (juce::MouseCursor::PointingHandCursor);
        loadButton->setLookAndFeel (&getSharedLookAndFeelV1());
    }
    else
    {
        auto textButton = std::make_unique<FXClickTextButton> (this, Resource {});
        textButton->setBackgroundStyle (FXClickTextButton::BackgroundStyle::field);
        textButton->setAsteriskMode (true);
        textButton->setTextColour (juce::Colours::black);
        textButton->setLookAndFeel (&getSharedWhiteLookAndFeel());
        // The button moves into loadButton only after its own setters have run, since the member
        // is a plain juce::TextButton and does not offer them.
        loadButton = std::move (textButton);
    }

    // The list's type is spelled out because the pointers have different types and the compiler
    // could not deduce a common one.
    for (auto* button :
         std::initializer_list<juce::Button*> { &steps.previous, &steps.next, loadButton.get(), &steps.save })
        addAndMakeVisible (button);

    loadButton->setTooltip (juce::translate ("PresetLoad"));

    // This calls resized, which dereferences loadButton, so the button must exist by now.
    setSize (isDark ? width : whiteWidth, height);
}

PresetComponentBase::~PresetComponentBase()
{
    // The look-and-feel is shared and only borrowed, so the button lets go of it while it still
    // exists.
    loadButton->setLookAndFeel (nullptr);
}

void PresetComponentBase::paint (juce::Graphics& g)
{
    // The amp page's bar sits on a busier background, so its name gets a field of its own.
    if (kind == PresetKind::amp)
    {
        // A component paints before its children, so this field lies under the button's own. Two
        // layers of 64 in 255 cover about 44 per cent instead of 25.
        g.setColour (juce::Colours::black.withAlpha (static_cast<juce::uint8> (0x40)));
        g.fillRoundedRectangle (loadButton->getBounds().toFloat(), nameButtonCorner);
    }
}

void PresetComponentBase::resized()
{
    constexpr auto button = PresetStepButtons::size;

    if (style == Style::dark)
    {
        // With widths of 26, 200, 26 and 26 the buttons start at 0, 28, 230 and 258, and the last
        // ends at 284, the bar's width.
        layOutDarkBar ({ { &steps.previous, button },
                         { loadButton.get(), nameWidth },
                         { &steps.next, button },
                         { &steps.save, button } });
        return;
    }

    // The white bar spaces its buttons a little wider, the save button the widest.
    steps.previous.setBounds (0, 0, button, button);
    // The name spans 29 to 229, which leaves 3 pixels on either side. Save starts 6 pixels after
    // next ends at 258, and itself ends at 290, which is whiteWidth.
    loadButton->setBounds (29, 0, nameWidth, button);
    steps.next.setBounds (232, 0, button, button);
    steps.save.setBounds (264, 0, button, button);
}

//==============================================================================
PresetComponent::PresetComponent (Zvr2AudioProcessor& owner, PresetKind presetKind)
    : PresetComponentBase (owner, presetKind, {}, Style::dark),
      windows (owner, presetKind, *this)
{
    // The assertion acts in debug builds only.
    jassert (presetKind != PresetKind::global && presetKind != PresetKind::tuning);
    showPresetName();
    manager.addActionListener (this);
}

PresetComponent::~PresetComponent()
{
    // The manager is held by reference and not owned, so it must drop the bar from its listeners
    // before the bar goes.
    manager.removeActionListener (this);
}

void PresetComponent::actionListenerCallback (const juce::String& message)
{
    // Also when a whole state has replaced this kind's settings, and with them its preset.
    if (message == PresetNotice::currentChanged)
        showPresetName();
}

void PresetComponent::setLoadButtonTooltip (const juce::String& translationKey)
{
    loadButton->setTooltip (juce::translate (translationKey));
}

void PresetComponent::setLoadButtonText (const juce::String& text)
{
    loadButton->setButtonText (text);
}

void PresetComponent::showPresetName()
{
    // Both listener callbacks and the notice itself refresh the name through here, so a message
    // that arrives while a notice lasts does not overwrite it.
    setLoadButtonText (skippedNotice.getText (manager.getCurrentName()));
}

void PresetComponent::showSaveDialog()
{
    windows.showSaveDialog (std::make_unique<FXPresetSaveDialog> (this, processor, kind));
}

// The step is complete before report is called, so the name that the bar then reads is that of the
// preset just loaded.
void PresetComponent::step (bool forwards)
{
    // An effect or the amp replaces only its own settings, so stepping never asks first.
    skippedNotice.report (stepThroughPresets (manager, forwards));
}

void PresetComponent::buttonClicked (juce::Button* button)
{
    // handleClick has already done the work when it returns true; the load button is tested only
    // after that.
    if (! steps.handleClick (
            button, [this] (bool forwards) { step (forwards); }, [this] { showSaveDialog(); })
        && button == loadButton.get())
        windows.showBrowser();
}

void PresetComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (windows.isOneOfThem (source))
        showPresetName();
}

} // namespace zevrin
