/*
 * Saves, restores and damages the instrument's state document and checks what comes back.
 * Documents are built as small XML texts or taken from a running instance, restored, and then
 * judged by parameter values or by saving once more. Saving twice and comparing the text is the
 * broadest check, since it covers whatever the document holds.
 */
#include "instrument/ProcessorRig.h"

#include <gmock/gmock.h>

namespace zevrin
{

namespace
{
struct StateTest : testing::Test
{
    ScopedUserFolders folders;
    ProcessorRig rig { { .isDry = false } };
    // Refers into the rig above and therefore has to be declared after it.
    ZVEParameterList& parameters = rig.processor.getParameterList();
};

std::vector<std::string> attributesOf (const juce::XmlElement& root, const char* tag, const char* attribute)
{
    // Looks at direct children only, in document order. A child without the attribute adds an
    // empty string, so the count still matches the number of children.
    std::vector<std::string> values;

    for (const auto* child : root.getChildWithTagNameIterator (tag))
        values.push_back (child->getStringAttribute (attribute).toStdString());

    return values;
}

juce::String stateWith (const juce::String& children)
{
    return "<ZVE_STATE>" + children + "</ZVE_STATE>";
}
} // namespace

using testing::ElementsAre;

TEST_F (StateTest, AFreshInstanceWritesTheWholeDocument)
{
    juce::MemoryBlock block;
    rig.processor.getStateInformation (block);
    // The binary block begins with the marker that JUCE puts before XML, followed by a length and
    // the text.
    EXPECT_TRUE (block.toString().startsWith ("VC2!"));

    const auto state = rig.saveState();
    EXPECT_EQ (state->getTagName(), "ZVE_STATE");
    EXPECT_EQ (state->getStringAttribute ("Ver"), "4.1.0");
    EXPECT_EQ (state->getStringAttribute ("riffMetronomeSound"), "Slap Left");
    EXPECT_EQ (state->getIntAttribute ("riffMetronomeVel"), 100);
    EXPECT_THAT (attributesOf (*state, "Riff", "Name"),
                 ElementsAre (juce::translate ("__riffUntitledName").toStdString()));
    EXPECT_THAT (attributesOf (*state, "Layer", "Value"), ElementsAre ("63"));
    EXPECT_THAT (attributesOf (*state, "Control", "ID"), ElementsAre ("4", "6", "7", "12", "15", "69"));
    EXPECT_THAT (attributesOf (*state, "DBName", "Value"), ElementsAre ("ZVRFg"));
    EXPECT_EQ (attributesOf (*state, "Parameter", "Index").size(), 304);
    // A choice is written by its name and not its number, while a continuous value is written as a
    // plain figure.
    EXPECT_EQ (state->getChildByAttribute ("Index", "189")->getStringAttribute ("Value"), "Vintage15");
    EXPECT_EQ (state->getChildByAttribute ("Index", "13")->getStringAttribute ("Value"), "0.5");
    // These two indexes are left out of the document on purpose of the format, so the count above
    // is lower than the highest index.
    EXPECT_EQ (state->getChildByAttribute ("Index", "19"), nullptr);
    EXPECT_EQ (state->getChildByAttribute ("Index", "281"), nullptr);
}

TEST_F (StateTest, EverythingSavedComesBackInAnotherInstance)
{
    juce::Random random (7);

    for (int round = 0; round < 3; ++round)
    {
        for (int index = 0; index < Param::count; ++index)
            if (index != Param::riffPlay)
                rig.set (index, parameters.getParam (index).convertFrom0to1 (random.nextFloat()));

        // The controller map and the velocity layers are not parameters, so they are changed
        // separately to see that they travel too.
        parameters.getMidiMap().assign (MidiSource::aftertouch, Param::modSustain);
        rig.processor.getEngine().getVelocityLayers().set (0, 80);

        ProcessorRig other;
        const auto saved = rig.saveState();
        other.restoreState (*saved);

        // Comparing with a second save finds any value that is lost or altered by the round trip,
        // without naming it.
        EXPECT_EQ (other.saveState()->toString(), saved->toString());
        // Loading a state is not an edit, however far its values are from the defaults.
        EXPECT_FALSE (other.processor.getParameterList().isModified());
    }
}

TEST_F (StateTest, WhatADocumentLeavesOutIsResetOrKept)
{
    rig.set (Param::tone, 3.0f);
    rig.set (Param::pan, 40.0f);
    rig.set (Param::echoBpmSync, Param::off);
    rig.set (Param::pitchBend, 1.0f);

    // Neither assignment is acceptable, one for its parameter and one for its controller number,
    // and a document cannot start playback.
    rig.restoreState (stateWith (R"(<Control ID="5" Parameter="Max Voices"/><Control ID="133" Parameter="M-Pan"/>
                                    <Parameter Name="R-Play Toggle" Value="1"/>)"));

    // Tone, echo sync and pitch bend return to their defaults because the document does not
    // mention them, whereas pan keeps its 40.
    EXPECT_EQ (rig.get (Param::tone), 10.0f);
    EXPECT_EQ (rig.get (Param::pan), 40.0f);
    EXPECT_EQ (rig.get (Param::echoBpmSync), Param::on);
    EXPECT_EQ (rig.get (Param::pitchBend), 0.0f);
    EXPECT_EQ (rig.get (Param::riffPlay), Param::off);
    // The document had assignments, if only unusable ones, so the default map is not put back in
    // their place.
    EXPECT_EQ (rig.saveState()->getChildByName ("Control"), nullptr);
}

TEST_F (StateTest, APlayingRiffNeitherSavesNorRestoresItsOwnModes)
{
    rig.set (Param::playMode, 2.0f);
    rig.set (Param::riffPlay, Param::on);
    rig.render (0.05);
    // Playback holds the play mode at 0 while it runs, and the 2 chosen before is only set aside.
    EXPECT_EQ (rig.get (Param::playMode), 0.0f);

    const auto state = rig.saveState();
    // The document gets the player's own choice of 2, not the 0 that playback has put in its
    // place.
    EXPECT_EQ (state->getChildByAttribute ("Name", "Play Mode")->getIntAttribute ("Value"), 2);
    EXPECT_EQ (state->getChildByAttribute ("Name", "Auto Legato")->getIntAttribute ("Value"), 1);

    // A value that differs from both the 2 and the 0 shows that the mode comes from the document
    // and not from what was set aside when playback began.
    state->getChildByAttribute ("Name", "Play Mode")->setAttribute ("Value", 1);
    rig.restoreState (*state);
    rig.render (0.05);
    EXPECT_EQ (rig.get (Param::riffPlay), Param::off);
    EXPECT_EQ (rig.get (Param::playMode), 1.0f);
}

TEST_F (StateTest, FollowingTheHostTurnsSyncOnUnlessTheStateHasItsOwn)
{
    const juce::String follows (R"(<Parameter Name="R-Sync Host Playback Toggle" Value="1"/>)");

    rig.restoreState (stateWith (follows));
    EXPECT_EQ (rig.get (Param::riffSync), Param::on);

    // The state's own entry wins over the follow switch, wherever it stands. Its -1 is below the
    // range and counts as off.
    rig.restoreState (stateWith (R"(<Parameter Name="R-Sync Toggle" Value="-1"/>)" + follows));
    EXPECT_EQ (rig.get (Param::riffSync), Param::off);
}

TEST_F (StateTest, OlderDocumentsKeepTheMetronomeAmongTheParameters)
{
    // The sound is given as a number here and saved as a name. 1 is not the default, which is Slap
    // Left, so the value must really have been read.
    rig.restoreState (
        stateWith (R"(<Parameter Name="R-Metronome Snd" Value="1"/><Parameter Name="R-Metronome Vel" Value="55"/>)"));

    const auto state = rig.saveState();
    EXPECT_EQ (state->getStringAttribute ("riffMetronomeSound"), "Slap Right");
    EXPECT_EQ (state->getIntAttribute ("riffMetronomeVel"), 55);
}

TEST_F (StateTest, BlocksThatHoldNoDocumentChangeNothing)
{
    rig.set (Param::tone, 3.0f);
    const auto before = rig.saveState()->toString();

    // 200000 open tags that are not closed, to show that deep nesting neither crashes the parser
    // nor passes for a document.
    const std::string nested = juce::String::repeatedString ("<a>", 200000).toStdString();
    using namespace std::string_literals;

    // The strings need the s suffix, as a plain literal would end at its first zero byte. After
    // the marker come four length bytes, lowest first: 0, then -1, then 5, which cuts the text
    // short, and last 2147483647, far more than the block holds.
    for (const auto& block :
         { ""s, "VC2!"s, "garbage, and more of it"s, "VC2!\0\0\0\0<ZVE_STATE/>"s, "VC2!\xff\xff\xff\xff<ZVE_STATE/>"s,
           "VC2!\x05\0\0\0<ZVE_STATE/>"s, "VC2!\xff\xff\xff\x7f"s + nested })
        rig.processor.setStateInformation (block.data(), static_cast<int> (block.size()));

    rig.processor.setStateInformation (nullptr, 0);
    EXPECT_EQ (rig.saveState()->toString(), before);
}

TEST_F (StateTest, HostileValuesAreTamed)
{
    // Too large a choice stops at its last entry, 17, a value that is no number gives way to 1,
    // and 1e30 voices become 128. The layer's number would be far outside any array if it were
    // used as an index.
    rig.restoreState (
        stateWith (R"(<Parameter Name="FX-Delay-Grid" Value="9999"/><Parameter Name="M-Master Vol" Value="nan"/>
        <Parameter Name="FX-Delay-Toggle" Value="1"/><Parameter Name="Max Voices" Value="1e30"/><Layer ID="-2147483648" Value="1"/>
        <DBName Value="../x"/>)"));

    EXPECT_EQ (rig.get (Param::echoGrid), 17.0f);
    EXPECT_EQ (rig.get (Param::masterVolume), 1.0f);
    EXPECT_EQ (rig.processor.getEngine().getVoicePool().getVoiceCount(), 128);
    // The library's name is refused since it points out of the folder, so nothing is loaded.
    EXPECT_FALSE (rig.processor.getLoader().hasSucceeded());

    // The instrument still has to run with what is left, with the echo on and no library.
    rig.keyDown (45);
    EXPECT_TRUE (isFinite (rig.render (0.1).left()));
}

TEST_F (StateTest, TheDefaultAssignmentsCountAsAChangeOnlyOnceTheMapIsEdited)
{
    EXPECT_FALSE (parameters.isModified());
    // Compares the map anew. A fresh instance has assignments but does not count as changed until
    // this is called.
    parameters.updateMidiMapModified();
    EXPECT_TRUE (parameters.isModified());

    // After the restore the map from the document is what later edits are measured against, so the
    // same call now finds no difference.
    rig.restoreState (*rig.saveState());
    parameters.updateMidiMapModified();
    EXPECT_FALSE (parameters.isModified());
}

TEST_F (StateTest, TheDefaultPresetIsLoadedAtStart)
{
    // The library has to exist before it is loaded by name below, and still be there when the next
    // instance looks for it.
    TestLibraries { .groups = { 10 }, .roots = { 45 } }.install (folders);
    const auto file = getLocalAppInfo().getPresetsFolder().getChildFile ("Default.zvrstate");
    rig.set (Param::pan, -30.0f);
    rig.processor.loadInstrument ("ZVRPk");
    ASSERT_TRUE (rig.processor.saveStateToFile (file));

    // Nothing is restored by hand: the constructor itself has to find the file, load it and bring
    // in its library. The fixture's own rig was built before the file existed.
    ProcessorRig next;
    EXPECT_EQ (next.get (Param::pan), -30.0f);
    EXPECT_EQ (next.processor.getLoader().getLibraryName(), "ZVRPk");
    // The state's name is the file's name without its extension.
    EXPECT_EQ (next.saveState()->getStringAttribute ("Name"), "Default");
}

} // namespace zevrin
