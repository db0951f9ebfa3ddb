/*
 * Shows which parameter each MIDI source drives and lets the user change the source of one
 * parameter. The number of a table row is the number of its source, so the selected row can go
 * straight into the map. The buttons all go through perform(), which edits the map and then calls
 * mapChanged(). A learn ends elsewhere, so a timer watches the map for it and calls mapChanged()
 * in its turn.
 */
#include "ui/controls/windows/QAAutomationWindowV1.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Accessibility.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
// Column IDs start at 1 because JUCE's header uses 0 for no column.
constexpr int sourceColumn = 1, parameterColumn = 2;

bool isSource (int source) noexcept
{
    return source >= 0 && source < MidiSource::count;
}

// These two sources have a row but cannot be assigned, learned or cleared: perform() returns at
// once when one of them is selected.
bool isReserved (int source) noexcept
{
    return source == MidiSource::strum || source == MidiSource::cycleReset;
}
} // namespace

void showCpcWindow (QAAutomationControl& control)
{
    if (control.getParam() == nullptr)
        return;

    // A bound parameter is what makes the list and the index usable, hence the test above. The
    // reference is taken before the move and stays good after it, since moving a unique_ptr leaves
    // the window where it is.
    auto owned = std::make_unique<QAAutomationWindowV1> (*control.getParameterList(), control.getParameterIndex());
    auto& window = *owned;
    control.setAssignmentWindow (std::move (owned));

    window.centreOnMainDisplay();
    window.setAlwaysOnTop (true);
    window.setVisible (true);
    window.toFront (true);
}

juce::String getControllerName (int source)
{
    if (! isSource (source))
        return {};

    // The list of controller names is counted from pitchBend, so the source number has to be
    // shifted before it can serve as an index.
    return isReserved (source) ? controllerDisplayNames()[source - MidiSource::pitchBend]
                               : MidiSource::getDisplayName (source);
}

class QAAutomationContentV1::TableRowCompAccessible final : public TableRowComp
{
public:
    explicit TableRowCompAccessible (QAAutomationContentV1& owner) : TableRowComp (owner.table), content (owner) {}

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        // getRow() is read when the text is asked for, not when the handler is made, so a recycled
        // row speaks for the source that it shows now.
        return std::make_unique<TextAccessibilityHandler> (*this,
                                                           [this] { return content.describe (getRow(), "CC Name: "); });
    }

    QAAutomationContentV1& content;
};

std::unique_ptr<TableRowComp> QAAutomationContentV1::CustomTableListBox::createRow()
{
    return std::make_unique<TableRowCompAccessible> (owner);
}

QAAutomationContentV1::QAAutomationContentV1 (QAParameterList& list, int index, juce::Component& window)
    : WhiteComponent (&window, /* hasFooter */ true),
      parameters (list),
      parameterIndex (index),
      titleImage (loadImage (Resources::WhiteTitleCPC_png)),
      assignButton (nullptr, Resources::WhiteIconOK_png),
      learnButton (nullptr, Resources::WhiteIconLearn_png),
      clearButton (nullptr, Resources::WhiteIconDelete_png)
{
    constexpr int width = 219, minimumWidth = 40, noMaximum = -1;
    constexpr int columnFlags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;

    // Two columns of 219 make 438, the width of the table in a window of 460 with 11 left free on
    // either side.
    table.getHeader().addColumn ("MIDI CC", sourceColumn, width, minimumWidth, noMaximum, columnFlags);
    table.getHeader().addColumn ("Controller", parameterColumn, width, minimumWidth, noMaximum, columnFlags);
    addAndMakeVisible (table);

    addButton (assignButton, "__cpcAssign", Action::assign);
    addButton (learnButton, "__cpcMidiLearn", Action::learn);
    addButton (clearButton, "__cpcClearCC", Action::clear);

    // The table needs its size and its rows before a row can be selected and scrolled to.
    setSize (460, 600);
    table.updateContent();

    for (int source = 0; source < MidiSource::count; ++source)
    {
        if (parameters.getMidiMap().getParameterFor (source) == parameterIndex)
        {
            table.selectRow (source);
            // Also brings the row above the selected one into view. For source 0, std::max keeps
            // the row number from becoming -1.
            table.scrollToEnsureRowIsOnscreen (std::max (0, source - 1));
        }
    }
}

void QAAutomationContentV1::addButton (juce::Button& button, const char* textKey, Action action)
{
    button.setButtonText (juce::translate (textKey));
    button.setTooltip (button.getButtonText());
    button.onClick = [this, action] { perform (action); };
    addAndMakeVisible (button);
}

void QAAutomationContentV1::paint (juce::Graphics& g)
{
    WhiteComponent::paint (g);
    drawImageHalfSize (g, 18, 22, titleImage);

    g.setFont (getLocalisedTextFont());
    g.setColour (Palette::ink);
    g.drawText (juce::translate ("CPC"), 55, 27, 200, 12, juce::Justification::topLeft);
}

void QAAutomationContentV1::resized()
{
    table.setBounds (getLocalBounds().reduced (11, 60));

    // At a width of 460 the buttons start at 339, 371 and 403, with 6 pixels between them.
    for (int x = getWidth() - 121; auto* button : { &assignButton, &learnButton, &clearButton })
    {
        button->setBounds (x, getHeight() - 48, 26, 26);
        x += 32;
    }

    // Both columns return to equal halves at every resize, whatever widths the user dragged them
    // to. At 460 this gives 439 / 2 = 219, the same as in the constructor.
    for (const auto column : { sourceColumn, parameterColumn })
        table.getHeader().setColumnWidth (column, (getWidth() - 21) / 2);
}

void QAAutomationContentV1::paintCell (juce::Graphics& g, int source, int column, int width, int height, bool)
{
    // A reserved source shows its own name in the second column, where the others show their
    // parameter.
    const auto driven = isReserved (source) ? MidiSource::getDisplayName (source) : getParameterName (source);

    g.setFont (helveticaRegular14.getFont());
    g.setColour (juce::Colours::black);
    g.drawText (column == sourceColumn ? getControllerName (source) : driven, 20, 0, width, height,
                juce::Justification::centredLeft, false);
}

juce::String QAAutomationContentV1::getParameterName (int source) const
{
    const auto* param =
        isSource (source) ? parameters.findParam (parameters.getMidiMap().getParameterFor (source)) : nullptr;
    // Empty text stands for a source without a parameter, and describe() tests for it.
    return param != nullptr ? param->getShortName() : juce::String();
}

juce::String QAAutomationContentV1::describe (int source, const juce::String& prefix) const
{
    if (! isSource (source))
        return {};

    const auto name = getParameterName (source);
    return prefix + getControllerName (source)
           + (name.isEmpty() ? " is not attached to any parameter" : " is attached to parameter " + name);
}

void QAAutomationContentV1::perform (Action action)
{
    // This is -1 when no row is selected. It is neither reserved nor a source, so it passes the
    // first test and stops only the assignment below.
    const auto selected = table.getLastRowSelected();
    auto& map = parameters.getMidiMap();

    if (isReserved (selected))
        return;

    // Each action first frees the source that drives this parameter. For clear that is the whole
    // job, so it acts on this parameter's source and not on the selected row.
    for (int source = 0; source < MidiSource::count; ++source)
    {
        if (map.getParameterFor (source) == parameterIndex)
        {
            map.assign (source, Param::none);
            break;
        }
    }

    if (action == Action::assign && isSource (selected))
        map.assign (selected, parameterIndex);

    if (action == Action::learn)
    {
        map.setLearnIndex (parameterIndex);
        // The map holds this index while the learn is pending, and timerCallback() looks ten times
        // a second whether it still does.
        startTimerHz (10);
    }

    mapChanged();
}

void QAAutomationContentV1::timerCallback()
{
    // The audio thread completes a learn, and tells nobody.
    if (parameters.getMidiMap().getLearnIndex() != parameterIndex)
    {
        // Any other index ends the wait, including that of a different parameter whose learn has
        // taken over.
        stopTimer();
        mapChanged();
    }
}

void QAAutomationContentV1::mapChanged()
{
    parameters.updateMidiMapModified();
    // Repainting is enough: the number of rows is fixed, and paintCell() reads the map afresh each
    // time.
    table.repaint();
}

QAAutomationWindowV1::QAAutomationWindowV1 (QAParameterList& parameters, int parameterIndex)
    : QAWindowWhite ("CPC"),
      tooltipWindow (*this, parameters.getSettings())
{
    constexpr int minimumWidth = 380, minimumHeight = 400;

    // The window owns the content and takes its size from it, 460 by 600 at first.
    setContentOwned (new QAAutomationContentV1 (parameters, parameterIndex, *this), /* resizeToFit */ true);
    // The upper limits follow the area around the window, but never fall below the lower ones,
    // even on a very small screen.
    setResizeLimits (minimumWidth, minimumHeight, std::max (minimumWidth, getParentWidth()),
                     std::max (minimumHeight, getParentHeight()));
}

} // namespace zevrin
