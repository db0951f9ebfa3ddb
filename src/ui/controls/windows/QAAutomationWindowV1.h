#pragma once

#include "core/params/QAParameterList.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/views/QATableListBoxV1.h"
#include "ui/controls/windows/QAWindowWhite.h"
#include "ui/controls/windows/WhiteComponent.h"

namespace zevrin
{

/** Opens the MIDI assignment window for a bound control's parameter. The control owns the window. */
void showCpcWindow (QAAutomationControl&);

/** The name of a MIDI source, such as "7.Volume", or empty text for a number that is none. */
juce::String getControllerName (int source);

/** Lists every MIDI source with the parameter that it drives, and assigns, learns or clears one for a parameter. */
class QAAutomationContentV1 final : public WhiteComponent, private QATableListBoxModel, private juce::Timer
{
public:
    QAAutomationContentV1 (QAParameterList&, int parameterIndex, juce::Component& window);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** Gives the rows the texts that a screen reader speaks. */
    class CustomTableListBox final : public QATableListBoxV1
    {
    public:
        explicit CustomTableListBox (QAAutomationContentV1& content)
            : QATableListBoxV1 ("CPC list", &content),
              owner (content)
        {
        }

    private:
        std::unique_ptr<TableRowComp> createRow() override;

        QAAutomationContentV1& owner;
    };

    class TableRowCompAccessible;

    enum class Action
    {
        assign,
        learn,
        clear
    };

    int getNumRows() override { return MidiSource::count; }
    void paintRowBackground (juce::Graphics&, int, int, int, bool) override {}
    void paintCell (juce::Graphics&, int source, int column, int width, int height, bool) override;
    juce::String getCellTooltip (int source, int) override { return describe (source, "CC Name:"); }
    void rowDoubleClicked (int) override {}
    void timerCallback() override;

    void addButton (juce::Button&, const char* textKey, Action);
    void perform (Action);
    void mapChanged();
    juce::String getParameterName (int source) const;
    juce::String describe (int source, const juce::String& prefix) const;

    QAParameterList& parameters;
    const int parameterIndex; // kept, since the control may be bound to another parameter meanwhile
    const juce::Image titleImage;
    CustomTableListBox table { *this };
    FXClickButton assignButton, learnButton, clearButton;
};

/** The window around that list. */
class QAAutomationWindowV1 final : public QAWindowWhite
{
public:
    QAAutomationWindowV1 (QAParameterList&, int parameterIndex);

private:
    QATooltipWindow tooltipWindow;
};

} // namespace zevrin
