#pragma once

#include "core/params/Param.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <bitset>

namespace zevrin
{

class QAParam;
class QAParameterList;

/** The part of an on-screen control that keeps it showing one parameter. Message thread only. */
class QAAutomationControl : public juce::ChangeBroadcaster
{
public:
    /** Without a list, or with Param::none, the control is unbound. */
    QAAutomationControl (QAParameterList*, int index, juce::ChangeListener* = nullptr);
    ~QAAutomationControl() override;

    /** The parameter was changed by someone else: read it and redraw. */
    virtual void parameterChanged() = 0;

    void setParameterIndex (int newIndex);
    int getParameterIndex() const noexcept { return parameterIndex; }
    QAParameterList* getParameterList() const noexcept { return parameterList; }
    QAParam* getParam() const noexcept { return param; }

    void markNeedsUpdate() noexcept { needsUpdate = true; }
    void clearNeedsUpdate() noexcept { needsUpdate = false; }
    void updateIfNeeded();

    /** The MIDI assignment window that was opened from this control lives no longer than the control. */
    void setAssignmentWindow (std::unique_ptr<juce::Component> window) { assignmentWindow = std::move (window); }
    juce::Component* getAssignmentWindow() const noexcept { return assignmentWindow.get(); }

private:
    QAParameterList* const parameterList;
    int parameterIndex = Param::none;
    QAParam* param = nullptr;
    bool needsUpdate = false;
    std::unique_ptr<juce::Component> assignmentWindow;
};

/** A control that shows a whole range of parameters, such as an envelope. Message thread only. */
class MultiParametersAutomationControl : public QAAutomationControl
{
public:
    MultiParametersAutomationControl (QAParameterList&, int firstIndex, int lastIndex, juce::ChangeListener* = nullptr);
    ~MultiParametersAutomationControl() override;

    void parameterChanged() override {}

    /** Called once for each watched parameter that has changed since the last poll. */
    virtual void indexChanged (int index) = 0;

    void markIndexChanged (int index) noexcept;
    void pollChanges();

private:
    const juce::Range<int> watched;
    std::bitset<Param::count> changed;
};

/** The multi-parameter controls of one parameter list. Message thread only. */
class AutomationControlRegistry
{
public:
    void add (MultiParametersAutomationControl& control) { controls.add (&control); }
    void remove (MultiParametersAutomationControl& control) { controls.remove (&control); }

    void markChanged (const QAAutomationControl* sender, int index);
    void pollAll();

private:
    juce::ListenerList<MultiParametersAutomationControl> controls;
};

} // namespace zevrin
