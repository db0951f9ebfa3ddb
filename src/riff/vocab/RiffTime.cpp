/*
 * Reads meters and grids from text, and reads, edits and prints the fields of a position. Access
 * by number goes through one table of member pointers, and the display methods build on the plain
 * ones, so the bounds check and the shift to counting from 1 each have one place.
 */
#include "riff/vocab/RiffTime.h"

#include "riff/vocab/RiffNames.h"

#include <charconv>
#include <string_view>

namespace zevrin
{
namespace
{

constexpr std::array positionFields { &RiffPosition::bar, &RiffPosition::beat, &RiffPosition::sixteenth,
                                      &RiffPosition::tick };

constexpr bool isField (int index) noexcept
{
    return index >= 0 && index < std::ssize (positionFields);
}

constexpr int displayOffset (int index) noexcept
{
    return isField (index) && positionFields[static_cast<size_t> (index)] != &RiffPosition::tick ? 1 : 0;
}

} // namespace

juce::String TimeSignature::toString() const
{
    return juce::String (numerator) + "/" + juce::String (denominator);
}

TimeSignature parseTimeSignature (const juce::String& text)
{
    // Reading a number stops at the first other character, so "3/4Tri" gives 3 and 4. Without a
    // slash the whole text is read twice: "4" gives 4/4.
    return { text.getIntValue(), text.substring (text.indexOfChar ('/') + 1).getIntValue() };
}

QuantizeGrid getQuantizeGrid (int index) noexcept
{
    const auto row = juce::isPositiveAndBelow (index, GridNames.size()) ? index : defaultQuantize;
    const auto fraction = std::string_view (GridNames[static_cast<size_t> (row)]).substr (2);

    int division = 1;
    std::from_chars (fraction.data(), fraction.data() + fraction.size(), division);

    const auto isTriplet = fraction.ends_with ("Tri");
    // "1/8Tri" gives 1920 / 8 = 240 straight ticks, then 2 * 240 / 3 = 160.
    const auto straight = ticksPerWhole / division;
    return { isTriplet ? 2 * straight / 3 : straight, isTriplet };
}

int RiffPosition::getField (int index) const noexcept
{
    return isField (index) ? this->*positionFields[static_cast<size_t> (index)] : 0;
}

int RiffPosition::getDisplayField (int index) const noexcept
{
    return getField (index) + displayOffset (index);
}

void RiffPosition::setDisplayField (int index, int value) noexcept
{
    // The difference cancels the display shift: a bar stored as 0 shows 1, so setting 3 adds 2.
    addToField (index, value - getDisplayField (index));
}

void RiffPosition::addToField (int index, int delta) noexcept
{
    if (isField (index))
        this->*positionFields[static_cast<size_t> (index)] += delta;
}

juce::String RiffPosition::toString() const
{
    juce::StringArray fields;

    for (int index = 0; isField (index); ++index)
        fields.add (juce::String (getDisplayField (index)));

    return fields.joinIntoString (".");
}

} // namespace zevrin
