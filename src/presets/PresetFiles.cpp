/*
 * Saves and loads presets for single effects, the whole effects rack and the amp as XML files. One
 * table ties each effect to its tag and its range of parameters, and both directions work from it.
 * Saving builds a document from the current values, stamps it and writes it. Loading parses the
 * file and sets the values inside the host's loadInBulk(), passing over parameters outside the
 * ranges of the kind being loaded.
 */
#include "presets/PresetFiles.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "core/params/ParameterText.h"
#include "presets/PresetEntry.h"

namespace zevrin
{

namespace
{
// Both ends belong to the range: { 3, 5 } holds three parameters.
struct IndexRange
{
    constexpr bool contains (int index) const noexcept { return index >= first && index <= last; }

    int first, last;
};

struct Effect
{
    PresetKind kind;
    const char* tag;
    // Everything between the two ends is saved, so a parameter inserted there in Param becomes
    // part of the effect's files too.
    IndexRange parameters;
};

constexpr const char* rackTag = "FX";

// In the order of a rack file.
constexpr Effect effects[] {
    { PresetKind::compressor, "Compressor", { Param::compToggle, Param::compDetectorRelease } },
    { PresetKind::equaliser, "EQ", { Param::eqToggle, Param::eqSecondFrequency + Param::numEqBands - 1 } },
    { PresetKind::echo, "Delay", { Param::echoToggle, Param::tapLowCutFrequency + Param::numEchoTaps - 1 } },
    { PresetKind::reverb, "Reverb", { Param::reverbToggle, Param::reverbSend } },
};

// The amp's parameters lie in two stretches; an index in neither is not saved, and is skipped on
// loading.
constexpr IndexRange ampParameters[] { { Param::ampEnabled, Param::cabDiInverted },
                                       { Param::cabMic1Solo, Param::cabMasterMute } };

// The rack and the amp have no row in the table and give null, so callers must deal with those
// kinds themselves.
const Effect* findEffect (PresetKind kind)
{
    const auto* effect = std::ranges::find (effects, kind, &Effect::kind);
    return effect != std::end (effects) ? effect : nullptr;
}

/** The parameter that a "Parameter" element names, ignoring case; null for any other element. */
QAParam* findNamedParam (QAParameterList& list, const juce::XmlElement& element)
{
    const auto index = QAParameterList::findParameterIndex (element.getStringAttribute ("Name"));
    return index && element.getTagName().equalsIgnoreCase ("Parameter") ? &list.getParam (*index) : nullptr;
}

void applyParameterElement (QAParameterList& list, QAParam& param, const juce::XmlElement& element)
{
    // An element that yields no value leaves its parameter as it was.
    if (const auto value = readParameterElement (element, param))
    {
        list.setParameter (param.getIndex(), *value);
        param.markControlsChanged();
    }
}

std::unique_ptr<juce::XmlElement> buildEffectXml (PresetHost& host, const Effect& effect)
{
    auto xml = std::make_unique<juce::XmlElement> (effect.tag);

    for (int index = effect.parameters.first; index <= effect.parameters.last; ++index)
    {
        const auto& param = host.getParameterList().getParam (index);
        auto* element = xml->createNewChildElement ("Parameter");
        element->setAttribute ("Name", param.getShortName());
        element->setAttribute ("Value", param.getValue());
    }

    // The impulse response is a file rather than a parameter, so its path travels in an element of
    // its own, which applyEffectChild() looks for by the same tag.
    if (effect.kind == PresetKind::reverb)
        xml->createNewChildElement ("third_IR")->setAttribute ("path", host.getUserImpulseResponsePath());

    return xml;
}

// Returns null for a kind that is neither a single effect nor the rack, such as the amp; save()
// turns that into false.
std::unique_ptr<juce::XmlElement> buildFxPresetXml (PresetHost& host, PresetKind kind)
{
    if (const auto* effect = findEffect (kind))
        return buildEffectXml (host, *effect);

    if (kind != PresetKind::rack)
        return nullptr;

    auto rack = std::make_unique<juce::XmlElement> (rackTag);

    // addChildElement() takes ownership of the element, hence the release().
    for (const auto& effect : effects)
        rack->addChildElement (buildEffectXml (host, effect).release());

    return rack;
}

void applyEffectChild (PresetHost& host, const Effect& effect, const juce::XmlElement& child)
{
    auto* param = findNamedParam (host.getParameterList(), child);

    // The lookup ignores case but this comparison does not, so an effect's parameter must be
    // written with its exact short name. The range check keeps, say, an echo parameter inside an
    // "EQ" element from being applied.
    if (param != nullptr && effect.parameters.contains (param->getIndex())
        && child.compareAttribute ("Name", param->getShortName()))
        applyParameterElement (host.getParameterList(), *param, child);
    else if (effect.kind == PresetKind::reverb && child.getTagName().equalsIgnoreCase ("third_IR"))
        host.setUserImpulseResponsePath (child.getStringAttribute ("path"));
}

/** Returns false, having done nothing, if the element is another effect's. */
bool applyEffectXml (PresetHost& host, const Effect& effect, const juce::XmlElement& xml)
{
    if (! xml.getTagName().equalsIgnoreCase (effect.tag))
        return false;

    const auto setValues = [&]
    {
        for (const auto* child : xml.getChildIterator())
            applyEffectChild (host, effect, *child);
    };

    host.loadInBulk (effect.kind, setValues);
    host.getParameterList().updateModifiedState();
    return true;
}

std::unique_ptr<juce::XmlElement> buildAmpPresetXml (const QAParameterList& list)
{
    auto xml = std::make_unique<juce::XmlElement> ("amp");
    xml->setAttribute ("Ver", productVersion);

    for (const auto& range : ampParameters)
        for (int index = range.first; index <= range.last; ++index)
            addParameterElement (*xml, list.getParam (index), list.getParameterValue (index));

    return xml;
}

void applyAmpPresetXml (QAParameterList& list, const juce::XmlElement& xml)
{
    // Elements are filtered one by one: an unknown name or a parameter outside both ranges is
    // skipped, and the rest still apply.
    for (const auto* child : xml.getChildIterator())
        if (auto* param = findNamedParam (list, *child))
            if (std::ranges::any_of (ampParameters,
                                     [&] (IndexRange range) { return range.contains (param->getIndex()); }))
                applyParameterElement (list, *param, *child);
}

bool save (std::unique_ptr<juce::XmlElement> xml,
           const juce::File& file,
           const juce::String& author,
           const juce::String& category)
{
    // Refused before the file is touched, so an existing preset survives.
    if (xml == nullptr)
        return false;

    setPresetInfo (*xml, author, category);
    return writeXmlSafely (file, *xml);
}
} // namespace

bool saveFxPreset (
    PresetHost& host, const juce::File& file, PresetKind kind, const juce::String& author, const juce::String& category)
{
    return save (buildFxPresetXml (host, kind), file, author, category);
}

bool loadFxPreset (PresetHost& host, const juce::File& file, PresetKind kind)
{
    const auto xml = parseXmlSafely (file);

    if (xml == nullptr)
        return false;

    // A single effect's file must have that effect's tag at its root: an "EQ" file loaded as a
    // compressor gives false and changes nothing.
    if (const auto* effect = findEffect (kind))
        return applyEffectXml (host, *effect, *xml);

    if (kind != PresetKind::rack || ! xml->getTagName().equalsIgnoreCase (rackTag))
        return false;

    // Each child is offered to every effect, and only the one with the matching tag takes it, so
    // the order in the file need not be that of the table. A rack that holds just "EQ" and "Delay"
    // leaves the compressor and the reverb as they were.
    for (const auto* child : xml->getChildIterator())
        for (const auto& effect : effects)
            applyEffectXml (host, effect, *child);

    return true;
}

bool saveAmpPreset (PresetHost& host, const juce::File& file, const juce::String& author, const juce::String& category)
{
    return save (buildAmpPresetXml (host.getParameterList()), file, author, category);
}

bool loadAmpPreset (PresetHost& host, const juce::File& file)
{
    const auto xml = parseXmlSafely (file);

    // The lambda refers to the parsed document, which is gone once this function returns, so
    // loadInBulk() has to run it before then.
    if (xml != nullptr)
        host.loadInBulk (PresetKind::amp, [&] { applyAmpPresetXml (host.getParameterList(), *xml); });

    // True means that the file could be parsed, not that any parameter was set.
    return xml != nullptr;
}

} // namespace zevrin
