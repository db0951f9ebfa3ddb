/*
 * Keeps a mask of absolute pitch classes in step with a scale row and a root, by converting
 * between the mask and intervals above the root.
 */
#include "riff/vocab/Scales.h"

namespace zevrin
{

void DiceScale::setScale (int index) noexcept
{
    if (index != scaleIndex)
    {
        scaleIndex = std::clamp (index, 0, userScale);
        updateMask();
    }
}

void DiceScale::setRoot (int pitchClass) noexcept
{
    // Read these before the root changes, or they would be measured from the new root and the
    // pattern would not move. Intervals 0, 4 and 7 moved from root 0 to 2 set classes 2, 6 and 9.
    const auto intervals = getIntervals();
    root = pitchClassOf (pitchClass);
    setIntervals (intervals);
}

void DiceScale::identifyScale() noexcept
{
    const auto* first = std::begin (scaleDefinitions);
    // The search leaves out the user's row, so a failed one ends on exactly that index.
    const auto* found = std::ranges::find (first, first + userScale, getIntervals(), &ScaleDefinition::intervals);
    scaleIndex = static_cast<int> (found - first);
}

void DiceScale::updateMask() noexcept
{
    if (scaleIndex != userScale)
        setIntervals (scaleDefinitions[scaleIndex].intervals);
}

PitchClassSet DiceScale::getIntervals() const noexcept
{
    PitchClassSet intervals = 0;

    for (int interval = 0; interval < numPitchClasses; ++interval)
        if (isInScale (root + interval))
            intervals |= pitchClassSet (interval);

    return intervals;
}

void DiceScale::setIntervals (PitchClassSet intervals) noexcept
{
    for (int interval = 0; interval < numPitchClasses; ++interval)
        mask[static_cast<size_t> (pitchClassOf (root + interval))] = (intervals & pitchClassSet (interval)) != 0;
}

} // namespace zevrin
