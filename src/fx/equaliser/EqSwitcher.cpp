/*
 * Plays one set of filters and moves it to new settings by retuning a filter, by putting in a new
 * one, or by crossfading from a copy of the old set. follow() compares the next settings with
 * `applied` and picks the way; for a crossfade, beginSwitch() saves the running filters in
 * `outgoing` before `current` is altered. process() then runs both sets until the fade is over.
 * Ask canFollow() before each follow().
 */
#include "fx/equaliser/EqSwitcher.h"

namespace zevrin
{

// A set that is off leaves the chunk as it came, so fading to or from it is a crossfade with the
// dry signal. Otherwise the bands run in series, each on the result of the one before.
void EqSwitcher::FilterSet::process (const Block& chunk, float outputGain) noexcept
{
    // The gain is part of what is faded, or it would jump when the equaliser is switched.
    if (! isOn)
        return;

    for (auto& filter : filters)
        if (filter)
            filter->process (chunk);

    chunk.multiplyBy (outputGain);
}

void EqSwitcher::prepare (double newRate, const Settings& settings)
{
    sampleRate = newRate;
    crossFade.setSampleRate (static_cast<float> (newRate));
    crossFade.stop();
    // `outgoing` may keep old filters: it is not played in this state, and the next beginSwitch()
    // overwrites it.
    state = SwitchState::none;
    samplesToSettle = 0;
    applied = settings;
    current = makeSet (settings);
}

EqSwitcher::FilterSet EqSwitcher::makeSet (const Settings& settings) const noexcept
{
    FilterSet set { settings.isOn };

    for (size_t i = 0; i < set.filters.size(); ++i)
    {
        const auto& band = settings.bands[i];

        // noSolo is -1 and matches no index. With solo at 2, only slot 2 is filled, whether or not
        // that band is heard.
        if (static_cast<int> (i) == settings.solo)
            set.filters[i] = EqFilter::makeSoloFilter (band, sampleRate, band.isBandPass() ? band.order : soloOrder);
        else if (settings.solo == noSolo && band.isHeard())
            set.filters[i] = EqFilter::makeBandFilter (band, sampleRate);
    }

    return set;
}

void EqSwitcher::follow (const Settings& next) noexcept
{
    if (! next.isOn)
    {
        // From off to off only `applied` moves on. Nothing is lost, not even a rebuild request, as
        // the later fade-in makes the whole set anew.
        if (applied.isOn)
            fadeOut (next);
    }
    else if (! applied.isOn)
    {
        switchSet (SwitchState::fadeIn, next);
    }
    else if (next.rebuild)
    {
        switchSet (applied.solo == noSolo ? SwitchState::wholeSet : SwitchState::outOfSolo, next);
        traceState ("init, fst:");
    }
    else if (next.solo != applied.solo)
    {
        moveSolo (next);
    }
    else if (next.solo != noSolo)
    {
        followSoloBand (next);
    }
    else
    {
        // Several bands may switch in one pass. The first saves `outgoing`; the later ones find a
        // switch under way and leave that copy alone.
        for (size_t i = 0; i < next.bands.size(); ++i)
            followBand (i, next.bands[i]);
    }

    // Comes last, because the helpers above still need the old settings to compare with.
    applied = next;
}

/** Call before `current` is changed. While an earlier switch is still settling, its outgoing side is all that has been
    heard, so that side stays and only the destination changes.
*/
void EqSwitcher::beginSwitch (SwitchState newState) noexcept
{
    if (state == SwitchState::none)
        outgoing = current;

    state = newState;

    if (hasToSettle (state))
        samplesToSettle = settleSamples;
}

void EqSwitcher::switchSet (SwitchState newState, const Settings& next) noexcept
{
    beginSwitch (newState);
    current = makeSet (next);
}

void EqSwitcher::fadeOut (const Settings& next) noexcept
{
    const auto wasSoloed = applied.solo != noSolo;
    switchSet (wasSoloed ? SwitchState::outOfSolo : SwitchState::wholeSet, next);
    traceState ("fadeout, fst:", wasSoloed ? ", from solo filter to none" : ", from working filters to none");
}

void EqSwitcher::moveSolo (const Settings& next) noexcept
{
    const auto move = [&] (SwitchState newState, const char* remark)
    {
        switchSet (newState, next);
        trace.write ({ "set solo index:", next.solo, "fst:", static_cast<int> (state), remark });
    };

    if (applied.solo == noSolo)
        move (SwitchState::intoSolo, ", switching from working filters to solo filter");
    else if (next.solo == noSolo)
        move (SwitchState::outOfSolo, ", switching from solo filter to working filters");
    else
        move (SwitchState::soloFilter, ", switching from solo filter to solo filter");
}

// The solo is on the same band as before, so makeSet() has already filled its slot and `filter`
// can be dereferenced.
void EqSwitcher::followSoloBand (const Settings& next) noexcept
{
    const auto index = static_cast<size_t> (next.solo);
    const auto& band = next.bands[index];
    const auto& before = applied.bands[index];

    if (band.type != before.type)
    {
        switchSet (SwitchState::soloFilter, next);
        traceState ("updateSolo, fst:");
    }
    else if (band.getFrequencyRange() != before.getFrequencyRange())
    {
        auto& filter = current.filters[index];
        const auto onlyUpperEdgeMoved = band.isBandPass() && band.frequency == before.frequency;

        // A low cut's solo starts at order 4. The first change of its range crossfades to a filter
        // of order 6; later ones find order 6 here and just retune it. A band-pass whose lower
        // edge stays put is retuned at whatever order it has.
        if (onlyUpperEdgeMoved || filter->getOrder() == movedSoloOrder)
        {
            filter->retune (band);
        }
        else
        {
            beginSwitch (SwitchState::soloFilter);
            filter = EqFilter::makeSoloFilter (band, sampleRate, movedSoloOrder);
        }
    }
}

void EqSwitcher::followBand (size_t index, const EqBand& band) noexcept
{
    // With no solo, a slot holds a filter exactly while its band is heard. The retuning branch
    // relies on this.
    const auto& before = applied.bands[index];
    auto& filter = current.filters[index];

    if (band == before || (! band.isHeard() && ! before.isHeard()))
        return;

    if (! band.isHeard())
    {
        // Must precede the reset, or the copy that is faded out would already lack this filter.
        beginSwitch (SwitchState::bandFadeOut);
        filter.reset();
        traceState ("fadeout, fst:");
    }
    else if (! before.isHeard())
    {
        filter = EqFilter::makeBandFilter (band, sampleRate);
    }
    else if (band.type != before.type || (band.usesOrder() && band.order != before.order))
    {
        beginSwitch (SwitchState::bandFilter);
        filter = EqFilter::makeBandFilter (band, sampleRate);
        traceState ("updateFilter, fst:");
    }
    else if (! band.usesOrder() || band.getFrequencyRange() != before.getFrequencyRange())
    {
        filter->retune (band);
    }
}

void EqSwitcher::process (const Block& chunk, float outputGain) noexcept
{
    if (state == SwitchState::none)
    {
        current.process (chunk, outputGain);
        return;
    }

    // Both sets filter in place, so the incoming one gets its own copy before `outgoing` alters
    // the chunk. The chunk itself then holds the old sound and can be left as it is while the new
    // filters settle.
    const auto incoming = incomingBuffer.copyOf (chunk);
    current.process (incoming, outputGain);
    outgoing.process (chunk, outputGain);

    const auto numSamples = chunk.getNumSamples();
    // With chunks of 512, four use up 2048 of the 2205 samples; the fifth settles for 157 and
    // fades over its remaining 355.
    const auto settling = std::min (samplesToSettle, numSamples);
    samplesToSettle -= settling;

    if (settling == numSamples)
        return;

    if (! crossFade.isRunning())
        crossFade.start();

    crossFade.processBuffer (incoming, chunk, settling);

    if (! crossFade.isRunning())
    {
        // The state is cleared before the trace is written, so the finished line shows 0.
        const auto wasFilterSwitch = hasToSettle (std::exchange (state, SwitchState::none));

        if (wasFilterSwitch)
            traceState ("switching finished, fst:", " in Stereo mode");
    }
}

void EqSwitcher::traceState (const char* heading, const char* remark) noexcept
{
    trace.write ({ heading, static_cast<int> (state), remark });
}

} // namespace zevrin
