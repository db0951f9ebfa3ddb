/*
 * Gives preset tests a host that records instead of acting: restores are counted, while questions
 * and notices are kept in lists for the test to inspect. A test writes files with write() and
 * preset(), calls a manager, and then looks at takeNotices(), questions or readDisk().
 */
#pragma once

#include "presets/PresetManagers.h"
#include "support/FakeProcessor.h"
#include "support/UserFolders.h"

#include <gmock/gmock.h>

namespace zevrin
{

/** The preset managers on an instrument that only stores values, in an empty user folder. */
struct PresetRig : testing::Test, PresetHost, juce::ActionListener
{
    PresetRig() { global.addActionListener (this); }

    QAParameterList& getParameterList() noexcept override { return parameters; }
    std::unique_ptr<juce::XmlElement> createStateXml() override
    {
        return std::make_unique<juce::XmlElement> ("ZVE_STATE");
    }
    void restoreState (const juce::XmlElement&) override { ++restores; }
    // Runs the setter at once, so values are in place when a load returns.
    void loadInBulk (PresetKind, const std::function<void()>& setValues) override { setValues(); }
    juce::String getUserImpulseResponsePath() override { return responsePath; }
    void setUserImpulseResponsePath (const juce::String& path) override { responsePath = path; }
    bool saveRiff (const juce::File& file, const juce::String&, int, int) override { return file.create(); }
    void ask (Question question) override { questions.push_back (std::move (question)); }
    void actionListenerCallback (const juce::String& notice) override { notices.push_back (notice.toStdString()); }

    static juce::File write (const juce::File& file, const juce::String& text = "<ZVE_STATE/>")
    {
        // Creates missing parent folders too, so tests can write to deep paths directly.
        file.create();
        file.replaceWithText (text);
        return file;
    }

    juce::File preset (const juce::String& path) const { return presets.getChildFile (path + ".zvrstate"); }

    /** The global manager's notices since the last call, with the presets folder written as "~". */
    std::vector<std::string> takeNotices()
    {
        // Action messages arrive through the message queue, so the loop has to run briefly before
        // the list is complete.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

        for (auto& notice : notices)
            notice = juce::String (notice).replace (presets.getFullPathName(), "~").toStdString();

        return std::exchange (notices, {});
    }

    /** Every file below the user folder with its contents, and every folder. */
    std::map<std::string, std::string> readDisk() const
    {
        std::map<std::string, std::string> disk;

        // Folders appear with empty contents, and paths outside the presets folder start with
        // "..".
        for (const auto& file : folders.root.findChildFiles (juce::File::findFilesAndDirectories, true))
            disk[file.getRelativePathFrom (presets).toStdString()] = file.loadFileAsString().toStdString();

        return disk;
    }

    // Comes first because members are built in order: the presets path and the managers below must
    // already find the temporary user folder.
    ScopedUserFolders folders;
    const juce::File presets = getLocalAppInfo().getPresetsFolder();
    FakeParameterList parameters;
    PresetManagers managers { *this };
    QAPresetManager& global = managers.getGlobal();

    int restores = 0;
    juce::String responsePath;
    std::vector<Question> questions;
    std::vector<std::string> notices;
};

} // namespace zevrin
