/*
 * Binds on-screen controls to parameters and delivers changes in two stages: a change only sets a
 * mark, and a later pass calls parameterChanged() or indexChanged(). A single-parameter control is
 * listed with its QAParam, while a multi-parameter control starts without one and is reached
 * through the list's registry. Both kinds sign off in their destructors, so the list has to
 * outlive them.
 */
#include "core/params/QAAutomationControl.h"

#include "core/params/QAParameterList.h"

namespace zevrin
{

QAAutomationControl::QAAutomationControl (QAParameterList* list, int index, juce::ChangeListener* listener)
    : parameterList (list)
{
    setParameterIndex (index);

    if (listener != nullptr)
        addChangeListener (listener);
}

QAAutomationControl::~QAAutomationControl()
{
    setParameterIndex (Param::none);
}

void QAAutomationControl::setParameterIndex (int newIndex)
{
    // The new index is remembered even without a list; getParameterIndex() then reports it while
    // getParam() stays null.
    if (std::exchange (parameterIndex, newIndex) == newIndex || parameterList == nullptr)
        return;

    if (param != nullptr)
        param->removeControl (*this);

    param = parameterList->findParam (newIndex);

    if (param != nullptr)
        param->addControl (*this);
}

void QAAutomationControl::updateIfNeeded()
{
    // The mark is cleared first, so one set during parameterChanged() is kept for the next pass.
    if (std::exchange (needsUpdate, false))
        parameterChanged();
}

MultiParametersAutomationControl::MultiParametersAutomationControl (QAParameterList& list,
                                                                    int firstIndex,
                                                                    int lastIndex,
                                                                    juce::ChangeListener* listener)
    : QAAutomationControl (&list, Param::none, listener),
      watched (juce::Range (firstIndex, lastIndex + 1).getIntersectionWith ({ 0, Param::count }))
{
    list.getControlRegistry().add (*this);
}

MultiParametersAutomationControl::~MultiParametersAutomationControl()
{
    getParameterList()->getControlRegistry().remove (*this);
}

void MultiParametersAutomationControl::markIndexChanged (int index) noexcept
{
    // The check also guards the bitset, since the constructor cut the watched range to valid
    // indexes.
    if (watched.contains (index))
        changed[static_cast<size_t> (index)] = true;
}

void MultiParametersAutomationControl::pollChanges()
{
    // Working on a copy keeps marks made by indexChanged() for the next poll, even for an index
    // still to come in this loop.
    const auto toReport = std::exchange (changed, {});

    for (int index = watched.getStart(); index < watched.getEnd(); ++index)
        if (toReport[static_cast<size_t> (index)])
            indexChanged (index);
}

void AutomationControlRegistry::markChanged (const QAAutomationControl* sender, int index)
{
    for (auto* control : controls.getListeners())
        if (control != sender)
            control->markIndexChanged (index);
}

void AutomationControlRegistry::pollAll()
{
    controls.call (&MultiParametersAutomationControl::pollChanges);
}

} // namespace zevrin
