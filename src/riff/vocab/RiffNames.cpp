/*
 * Looks up the fixed words of riff files by row, and turns controller lanes into display names and
 * file tags that share one numbering.
 */
#include "riff/vocab/RiffNames.h"

#include "core/params/MidiAssignmentMap.h"

namespace zevrin
{
namespace
{

const juce::StringArray& getLaneTags()
{
    static const auto tags = []
    {
        auto names = controllerDisplayNames();

        // "65.Porta On/Off" becomes "65.PortaOnOff". The order stays, so a tag's index is still
        // its lane.
        for (auto& name : names)
            name = name.removeCharacters (" /");

        return names;
    }();

    return tags;
}

} // namespace

int indexOfName (NameList names, const juce::String& text, int fallback)
{
    const auto found = std::ranges::find_if (names, [&] (const char* name) { return text == name; });
    return found != names.end() ? static_cast<int> (found - names.begin()) : fallback;
}

juce::String nameAt (NameList names, int index)
{
    return juce::isPositiveAndBelow (index, names.size()) ? names[static_cast<size_t> (index)] : "";
}

juce::String getLaneName (int lane)
{
    return lane == Lane::velocity ? "Velocity" : controllerDisplayNames()[lane];
}

juce::String getLaneTag (int lane)
{
    return getLaneTags()[lane];
}

int findLaneByTag (const juce::String& tag)
{
    // indexOf() gives -1 when nothing matches, which is Lane::velocity.
    return getLaneTags().indexOf (tag);
}

} // namespace zevrin
