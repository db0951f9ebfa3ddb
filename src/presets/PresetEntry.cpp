/*
 * Reads what the browsers show of a preset from the attributes of its root element, and sets those
 * that a save or a new rating changes. Reading stops at the opening tag and picks the extra fields
 * by file extension. A new rating needs the whole document, because the file is written again in
 * full.
 */
#include "presets/PresetEntry.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"

namespace zevrin
{

namespace
{
// hasFileExtension() takes the semicolons as separators, ignores case and accepts a match with any
// one.
constexpr const char* riffExtensions = "ruvex;tolq;kazmo;nudre;wilto;fasur;dorvi";

void readRiffInfo (PresetEntry& entry, const juce::XmlElement& root)
{
    entry.key = root.getStringAttribute ("Key");
    entry.type = root.getStringAttribute ("Type");
    entry.quantize = root.getStringAttribute ("Quantize");
    entry.timeSignature = root.getStringAttribute ("Time-Signature");
    entry.chord = root.getStringAttribute ("Chord");
    entry.inst = root.getStringAttribute ("Inst");
    // These defaults serve a riff whose tag lacks the attribute; if the tag cannot be read at all,
    // both fields stay 0.
    entry.tempo = root.getIntAttribute ("Tempo", 60);
    entry.measures = root.getIntAttribute ("Measures", 1);
}

void readGlobalInfo (PresetEntry& entry, const juce::XmlElement& root)
{
    entry.lib = root.getStringAttribute ("Lib");
    entry.dist = root.getStringAttribute ("Dist");
    entry.type = root.getStringAttribute ("Type");
}
} // namespace

int findGenreIndex (const juce::String& name)
{
    return juce::StringArray (genreNames.data(), static_cast<int> (genreNames.size())).indexOf (name, true);
}

PresetEntry readPresetInfo (const juce::File& file)
{
    PresetEntry entry { .file = file,
                        .name = file.getFileNameWithoutExtension(),
                        .modificationTime = file.getLastModificationTime() };

    if (const auto root = parseOpeningTag (file))
    {
        entry.author = root->getStringAttribute ("Author");
        entry.category = root->getStringAttribute ("Category");
        // A negative rating is shown as 0, but there is no upper bound here.
        entry.rating = std::max (0, root->getIntAttribute ("Rating"));

        if (file.hasFileExtension (riffExtensions))
            readRiffInfo (entry, *root);
        else if (file.hasFileExtension (getGlobalPresetExtension()))
            readGlobalInfo (entry, *root);
    }

    return entry;
}

bool setPresetRating (const juce::File& file, int rating)
{
    const auto root = parseXmlSafely (file);

    if (root == nullptr)
        return false;

    root->setAttribute ("Rating", rating);
    return writeXmlSafely (file, *root);
}

void setPresetInfo (juce::XmlElement& root, const juce::String& author, const juce::String& category)
{
    root.setAttribute ("Author", author);
    root.setAttribute ("Category", category);
    root.setAttribute ("Rating", 0);
}

juce::String getGlobalPresetExtension()
{
    // A product code of "ABC" would give "abcstate".
    return getLocalAppInfo().getProductCode().toLowerCase() + "state";
}

} // namespace zevrin
