/*
 * Drives the settings, language, file writing, XML parsing and update check code through its
 * public functions, using real files and real sockets. The AppTest cases work inside the folders
 * held by their fixture, so what one call writes to disk is what the next reads back. The version
 * cases need no folders: they point askForUpdate at a OneShotServer on this machine, which answers
 * from a second thread and hands back the request it received.
 */
#include "core/app/InterfaceSettings.h"
#include "core/app/Language.h"
#include "core/app/SafeFiles.h"
#include "core/app/VersionCheck.h"
#include "support/UserFolders.h"

#include <gtest/gtest.h>

#include <future>

namespace zevrin
{

namespace
{
// GoogleTest builds a new fixture for each test, so the folders are set up and torn down around
// every case and no settings carry over.
struct AppTest : testing::Test
{
    ScopedUserFolders folders;
};

/** Takes one request on the loopback interface. Without an answer it lets the request time out. */
class OneShotServer
{
public:
    // Port 0 lets the system pick a free port, and listening starts before the constructor
    // returns, so getAddress is valid at once. Without an answer no thread accepts the connection,
    // and request stays without a result: getRequest must not be called on such a server.
    explicit OneShotServer (std::optional<juce::String> answer)
    {
        listener.createListener (0, "127.0.0.1");

        if (answer)
            request = std::async (std::launch::async, [this, answer] { return serve (*answer); });
    }

    // Asks for the bound port because the one passed to createListener was 0.
    juce::String getAddress() const { return "http://127.0.0.1:" + juce::String (listener.getBoundPort()); }
    // Waits for the serving thread to finish. A future gives up its result once, so call this a
    // single time per server.
    juce::String getRequest() { return request.get(); }

private:
    juce::String serve (const juce::String& answer)
    {
        // The ten second limit keeps a client that never connects from hanging the test; the empty
        // string then fails the check on the request.
        if (listener.waitUntilReady (true, 10000) != 1)
            return {};

        const std::unique_ptr<juce::StreamingSocket> client (listener.waitForNextConnection());
        // The zeroed array and the one byte held back from read keep the text terminated, so it
        // can be returned as a C string.
        char text[2048] {};
        client->waitUntilReady (true, 10000);
        // With false, read returns what has arrived instead of waiting until the whole buffer is
        // full.
        client->read (text, sizeof (text) - 1, false);

        // Both lengths count characters, which equals the byte count as long as the answers are
        // plain ASCII.
        const auto reply = "HTTP/1.1 200 OK\r\nContent-Length: " + juce::String (answer.length()) + "\r\n\r\n" + answer;
        client->write (reply.toRawUTF8(), reply.length());
        return text;
    }

    // Must stay declared before the future. Members are destroyed in reverse order, and a future
    // from std::async blocks until its task ends, so serve cannot outlive the listener it uses.
    juce::StreamingSocket listener;
    std::future<juce::String> request;
};
} // namespace

TEST_F (AppTest, SettingsAreOnlyWrittenIntoAFileThatExists)
{
    writeInfoSetting ("KBSkin", "Dark Keys");
    EXPECT_EQ (readInfoSetting ("KBSkin"), "FileNotFound");
    // The refused write must not leave even the folder behind.
    EXPECT_FALSE (folders.root.exists());

    folders.setSettings ("info", { { "KBSkin", "Dark Keys" } });
    EXPECT_TRUE (folders.root.getChildFile ("ZVR/Configs/ZVR_info.xml").existsAsFile());
    EXPECT_EQ (readInfoSetting ("KBSkin"), "Dark Keys");
    // Keys are matched with their case, and a missing key is told apart from a missing file by its
    // text.
    EXPECT_EQ (readInfoSetting ("kbskin"), "KeyNotFound");
    EXPECT_EQ (getSettingsFile ("info", "ZVR_ext"), folders.root.getChildFile ("ZVR/Configs/ZVR_ext_info.xml"));
}

TEST_F (AppTest, InterfaceSettingsKeepTheirDefaultsAgainstOddValues)
{
    InterfaceSettings withoutFile;
    withoutFile.load();
    EXPECT_EQ (withoutFile.riffExportMode, -1);

    // Values that fit are taken, such as 250 for the tab height, while 200 for the piano height
    // comes back as 308. Only a clear "false" switches something off: "no" leaves riffInDark true.
    folders.setSettings ("info", { { "riffPianoHeight", "200" },
                                   { "riffTabHeight", "250" },
                                   { "ScalingFactor", "110" },
                                   { "KBSkin", "Control Keys" },
                                   { "riffDoesExportStrF", "false" },
                                   { "TooltipEnabled", "false" },
                                   { "riffInDark", "no" },
                                   { "midiGuitarChannel2", "17" },
                                   { "midiGuitarChannel4", "16" } });

    InterfaceSettings settings;
    settings.load();
    EXPECT_EQ (settings.riffPianoHeight, 308);
    EXPECT_EQ (settings.riffTabHeight, 250);
    EXPECT_EQ (settings.scaleIndex, 2);
    EXPECT_EQ (settings.keyboardSkin, 0);
    EXPECT_EQ (settings.riffExportMode, 0);
    EXPECT_FALSE (settings.tooltipsEnabled);
    EXPECT_TRUE (settings.riffInDark);
    // The key numbers run two ahead of the array, so midiGuitarChannel2 is element 0 and
    // midiGuitarChannel4 is element 2. The stored number is not the channel itself: 16 is read as
    // 1.
    EXPECT_EQ (settings.stringChannels[0], 15);
    EXPECT_EQ (settings.stringChannels[2], 1);

    // Saving writes the corrected 308 over the stored 200 and adds riffTopPanelVisible, which the
    // file did not have.
    settings.saveRiffLayout();
    EXPECT_EQ (readInfoSetting ("riffPianoHeight"), "308");
    EXPECT_EQ (readInfoSetting ("riffTopPanelVisible"), "true");
}

TEST_F (AppTest, ChoosingALanguageStoresAndInstallsIt)
{
    // An empty settings file has to exist first, or the chosen language would not be stored.
    folders.setSettings ("info", {});
    const auto file = getLocalAppInfo().getLocalisationFolder().getChildFile ("Translation_CN.txt");
    file.create();
    file.replaceWithText ("\"Warning\" = \"Jinggao\"");

    selectLanguageByName ("Chinese");
    EXPECT_EQ (readInfoSetting ("Language"), "Chinese");
    // The lookup of a translation ignores case, but the language name does not: "chinese" below
    // falls back to English and removes the installed translation.
    EXPECT_EQ (juce::translate ("WARNING"), "Jinggao");

    selectLanguageByName ("chinese");
    EXPECT_EQ (getLanguage(), Language::english);
    EXPECT_EQ (juce::translate ("Warning"), "Warning");
}

TEST_F (AppTest, AFailedWriteLeavesTheOldFile)
{
    const auto file = folders.root.getChildFile ("new/folder/file.txt");

    EXPECT_TRUE (writeFileSafely (file, [] (auto& stream) { return stream.write ("old", 3); }));
    // The four bytes do reach the stream, then the callback reports failure, so half-written
    // content must not replace "old".
    EXPECT_FALSE (writeFileSafely (file, [] (auto& stream) { return stream.write ("half", 4) && false; }));
    // A path below an ordinary file cannot be created, which makes the write fail before any
    // content matters.
    EXPECT_FALSE (writeXmlSafely (file.getChildFile ("below a file"), juce::XmlElement ("a")));

    EXPECT_EQ (file.loadFileAsString(), "old");
    // Exactly one file means that the failed attempts left no temporary file beside the target.
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (AppTest, XmlThatWouldOverflowTheStackIsRefused)
{
    const auto repeated = [] (const char* text) { return juce::String::repeatedString (text, 100000); };

    // Most of these nest 100000 deep while quotes, comments or tag ends try to mislead a simple
    // depth count, for example the "/>" inside an attribute value. The last two bring a DOCTYPE,
    // one behind a comment start inside a processing instruction, the other with an entity that
    // contains itself. Failure messages show just the first 20 characters.
    for (const auto& text :
         { repeated ("<a>"), repeated ("<a b='/>'>"), repeated ("<a><!-- </a> -->"), repeated ("<a <!-- /> -->>"),
           "<a><b '" + repeated ("<a>") + "'/></a>", juce::String ("<?a > <!-- ?><!DOCTYPE a><a/><!-- -->"),
           juce::String ("<!DOCTYPE a [<!ENTITY e '&e;'>]><a>&e;</a>") })
        EXPECT_EQ (parseXmlSafely (text), nullptr) << text.substring (0, 20);

    // Length alone is no reason to refuse: 200000 siblings are still just two levels deep.
    // Likewise a DOCTYPE inside CDATA is mere text.
    EXPECT_NE (parseXmlSafely ("<?xml version='1.0'?><a>" + repeated ("<b/><c>x</c>") + "</a>"), nullptr);
    EXPECT_NE (parseXmlSafely ("<a><![CDATA[<!DOCTYPE HTML><html>]]></a>"), nullptr);
}

TEST (VersionCheckTest, OnlyAnotherVersionIsAnUpdate)
{
    const std::pair<const char*, bool> cases[] {
        { "4.1.0", false }, { "Error", false }, { "", false }, { "4.1.1", true }
    };

    for (const auto& [answer, isUpdate] : cases)
    {
        // A new server per case, since each answers a single request.
        OneShotServer server (answer);
        EXPECT_EQ (askForUpdate (server.getAddress(), server.getAddress()), isUpdate) << answer;
        EXPECT_TRUE (server.getRequest().startsWith ("GET /checkversion.php?sheplays=ZVR "));
    }
}

TEST (VersionCheckTest, TheSecondServerStandsInForASilentFirst)
{
    // The silent server still listens, so the connection succeeds and the first request has to run
    // into its timeout before the second address is tried.
    OneShotServer silent (std::nullopt), second ("5.0");

    EXPECT_TRUE (askForUpdate (silent.getAddress(), second.getAddress()));
    EXPECT_FALSE (askForUpdate ({}, {}));
}

} // namespace zevrin
