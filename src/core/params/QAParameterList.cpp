/*
 * Builds one QAParam for each table entry and keeps what concerns them all: name lookup, the
 * host's parameters, timing and the modified flags. A flag that changes is announced by a
 * broadcast, which waits in broadcastPending when the caller is not on the message thread.
 * refreshControls() sends it later, so it has to be called regularly on that thread.
 */
#include "core/params/QAParameterList.h"

namespace zevrin
{

namespace
{
std::unique_ptr<QAParam> makeParam (const ParamInfo& info, QAParameterList& owner)
{
    switch (info.range.kind)
    {
        case ParamInfo::Kind::logarithmic: return std::make_unique<QAParamFloatLog> (info, owner);
        case ParamInfo::Kind::whole: return std::make_unique<QAParamInt> (info, owner);
        case ParamInfo::Kind::toggle: return std::make_unique<QAParamBool> (info, owner);
        case ParamInfo::Kind::real: break;
    }

    return std::make_unique<QAParamFloat> (info, owner);
}

std::map<juce::String, int> buildNameLookup()
{
    std::map<juce::String, int> lookup;

    // emplace() keeps the first entry, so if two short names differ only in case, the later one
    // cannot be found.
    for (const auto& info : getParameterTable())
        lookup.emplace (info.shortName.toLowerCase(), info.index);

    return lookup;
}
} // namespace

QAParameterList::QAParameterList()
{
    for (const auto& info : getParameterTable())
        params[static_cast<size_t> (info.index)] = makeParam (info, *this);
}

void QAParameterList::settleSmoothedValues() noexcept
{
    // The cast also finds the logarithmic kind, which derives from QAParamFloat; whole numbers and
    // switches have no glide.
    for (auto& param : params)
        if (auto* smoothed = dynamic_cast<QAParamFloat*> (param.get()))
            smoothed->settle();
}

std::optional<int> QAParameterList::findParameterIndex (const juce::String& shortName)
{
    static const auto lookup = buildNameLookup();
    const auto found = lookup.find (shortName.toLowerCase());

    return found != lookup.end() ? std::optional (found->second) : std::nullopt;
}

void QAParameterList::createHostParameters (juce::AudioProcessor& processor)
{
    // The twins are added in the order of the array, and the processor owns them from here on.
    for (const auto& param : std::span (params).first (Param::numHostParams))
        if (param->isAutomatable())
            processor.addParameter (param->createHostParameter().release());
}

void QAParameterList::beginParameterGesture (int index)
{
    if (auto* param = findParam (index))
        param->beginGesture();
}

void QAParameterList::endParameterGesture (int index)
{
    if (auto* param = findParam (index))
        param->endGesture();
}

bool QAParameterList::isParameterGestureOpen (int index) const noexcept
{
    const auto* param = findParam (index);
    return param != nullptr && param->isGestureOpen();
}

void QAParameterList::setTempo (double bpm, int numerator, int denominator) noexcept
{
    timing.bpm = bpm;
    timing.numerator = numerator;
    timing.denominator = denominator;
    // At 120 bpm this is 0.002 beats per millisecond; with an engine rate of 48000 the next call
    // gives 1/24000 beat per sample.
    timing.beatsPerMillisecond = bpm / 60.0 / 1000.0;
    setEngineRate (timing.engineRate);
}

void QAParameterList::setEngineRate (double engineRate) noexcept
{
    timing.engineRate = engineRate;
    timing.beatsPerSample = timing.bpm / 60.0 / engineRate;
}

void QAParameterList::clearModifiedState()
{
    // The reference is the value as it would be saved, because updateModifiedState() compares it
    // with that and not with getValue().
    for (const auto& param : params)
        param->setReferenceValue (getValueToSave (param->getIndex()));

    parametersModified = midiMapModified = riffModified = false;
    broadcastChange();
}

void QAParameterList::updateModifiedState()
{
    const auto changesPreset = [this] (const auto& param)
    { return param->countsForPreset() && getValueToSave (param->getIndex()) != param->getReferenceValue(); };
    setModifiedFlag (parametersModified, std::ranges::any_of (params, changesPreset));
}

void QAParameterList::updateMidiMapModified()
{
    setModifiedFlag (midiMapModified, midiMap.differsFromSaved());
}

void QAParameterList::setRiffModified (bool isNowModified)
{
    setModifiedFlag (riffModified, isNowModified);
}

void QAParameterList::setModifiedFlag (std::atomic<bool>& flag, bool newValue)
{
    // Swapping and comparing in one atomic step means that two threads setting the same new value
    // announce it once.
    if (flag.exchange (newValue) != newValue)
        broadcastChange();
}

void QAParameterList::broadcastChange()
{
    // Posting a message can allocate, and a MIDI controller brings us here on the audio thread.
    if (juce::MessageManager::existsAndIsCurrentThread())
        sendChangeMessage();
    else
        broadcastPending = true;
}

void QAParameterList::refreshControls()
{
    for (const auto& param : params)
        param->refreshControls();

    // The poll comes after the loop above, since that loop turns stale parameters into the marks
    // the registry reports.
    registry.pollAll();

    if (broadcastPending.exchange (false))
        sendChangeMessage();
}

} // namespace zevrin
