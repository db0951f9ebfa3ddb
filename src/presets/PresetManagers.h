#pragma once

#include "presets/QAPresetManager.h"

namespace zevrin
{

/** One manager for each kind of preset, and for each library's tunings. */
class PresetManagers
{
public:
    explicit PresetManagers (PresetHost&);

    /** Null for a kind without a manager. Only tunings need the library's name. */
    QAPresetManager* getPresetManagerOfKind (PresetKind, const juce::String& libraryName = {}) const;

    QAPresetManager& getGlobal() const { return *managers.front(); }

private:
    std::vector<std::unique_ptr<QAPresetManager>> managers;
};

} // namespace zevrin
