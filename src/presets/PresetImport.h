#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

// What a drop onto the preset tree does on disk. Nothing old is given up before the new has fully arrived.

/** Whether both name one file or folder, perhaps through links. */
bool isSamePlace (const juce::File&, const juce::File&);

/** Compares the paths as they are written, without following links. */
bool isOrHolds (const juce::File& folder, const juce::File& target);

/** Whether `source` is a folder that neither is, holds nor lies inside `destination`. */
bool canImportFolder (const juce::File& source, const juce::File& destination);

/** Replaces any file at the destination. */
bool moveFileSafely (const juce::File& source, const juce::File& destination);

/** Replaces any file or folder at the destination. */
bool copyFolderSafely (const juce::File& source, const juce::File& destination);

/** Copies the folder's own files, but not its sub-folders. A name that is taken gets a number: Bass1, Bass2. */
void mergeFolderInto (const juce::File& source, const juce::File& destination);

} // namespace zevrin
