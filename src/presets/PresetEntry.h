#pragma once

#include "core/app/Genres.h"

#include <juce_core/juce_core.h>

namespace zevrin
{

/** The position in genreNames, ignoring case, or -1. */
int findGenreIndex (const juce::String& name);

/** One preset file as the browsers show it. */
struct PresetEntry
{
    juce::File file;
    juce::String name;
    juce::Time modificationTime;

    juce::String author, category;
    int rating = 0;

    juce::String type;      // riffs and global presets
    juce::String dist, lib; // global presets

    juce::String key, inst, quantize, timeSignature, chord; // riffs
    int measures = 0, tempo = 0;
};

/** Describes a file from its opening tag alone. One that cannot be read still has its name. */
PresetEntry readPresetInfo (const juce::File&);

/** Rewrites the file with another rating. On failure the file is as it was. */
bool setPresetRating (const juce::File&, int rating);

/** Stamps a document that is about to be saved. Saving always resets the rating. */
void setPresetInfo (juce::XmlElement& root, const juce::String& author, const juce::String& category);

/** Without the dot. */
juce::String getGlobalPresetExtension();

} // namespace zevrin
