#pragma once

#include "presets/PresetManagers.h"

namespace zevrin
{

class Zvr2AudioProcessor;

/** Everything that makes up one instance as a single document, "ZVE_STATE", and the presets that are made from it.

    Hosts save and restore on threads of their own choosing, so these operations take turns under one lock. The audio
    thread never takes it, and plays on through a restore.
*/
class StateDocument final : public PresetHost
{
public:
    explicit StateDocument (Zvr2AudioProcessor&);

    std::unique_ptr<juce::XmlElement> createStateXml() override;

    /** Ends by asking for the document's library, which loads in the background; where that is not installed, the
        library that plays stays. */
    void restoreState (const juce::XmlElement&) override;

    /** The state document in one of JUCE's binary state blocks; null for anything else. */
    static std::unique_ptr<juce::XmlElement> readHostBlock (std::span<const char> block);

    const PresetManagers& getPresets() const noexcept { return presets; }

private:
    struct Remembered;

    QAParameterList& getParameterList() noexcept override;
    void loadInBulk (PresetKind, const std::function<void()>& setValues) override;
    juce::String getUserImpulseResponsePath() override;
    void setUserImpulseResponsePath (const juce::String&) override;
    bool saveRiff (const juce::File&, const juce::String& author, int genreIndex, int typeIndex) override;
    void ask (Question) override;

    void addLayers (juce::XmlElement& root) const;
    void addAssignments (juce::XmlElement& root) const;
    void addParameters (juce::XmlElement& root) const;

    void restoreValues (const juce::XmlElement& root, Remembered&);
    void restoreChild (const juce::XmlElement&, Remembered&);
    void restoreRiff (const Remembered&);
    void restoreTab (const juce::String& path);
    void restoreAssignment (const juce::XmlElement&);
    void restoreParameter (const juce::XmlElement&, Remembered&);
    void restoreAuthors (const juce::XmlElement& root);
    void setAndShow (int index, float value);

    Zvr2AudioProcessor& processor;
    juce::CriticalSection lock;
    PresetManagers presets { *this };
};

} // namespace zevrin
