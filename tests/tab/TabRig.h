#pragma once

#include "support/EngineRig.h"
#include "tab/TabFiles.h"
#include "tab/play/QATabPlayer.h"

#include <gmock/gmock.h>

namespace zevrin
{

/** A tab player on the real engine at 48 kHz and 120 beats a minute, routed as the instrument routes it. */
struct TabRig : testing::Test, EngineRig
{
    static constexpr int samplesPerQuarter = 24000;

    TabRig()
    {
        engine.setSampleRate (48000.0);
        parameters.setEngineRate (48000.0);
        parameters.onChange = [this] (int index, float value) { route (index, value); };
    }

    ~TabRig() override { parameters.onChange = nullptr; }

    void route (int index, float value)
    {
        if (index == Param::tabPlay)
        {
            player->setPlaying (Param::toBool (value));
            parameters.getParam (index).setValue (Param::fromBool (player->isPlaying()));
        }
        else if (index == Param::tabTrack)
        {
            player->selectTrack (static_cast<int> (value));
            parameters.getParam (index).setValue (static_cast<float> (player->getSelectedTrack()));
        }
        else if (index == Param::tabSync)
        {
            player->updateTempoSync();
        }
    }

    static juce::String save (const TabFiles::Bytes& bytes, const juce::String& name)
    {
        const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (name);
        file.replaceWithData (bytes.data(), bytes.size());
        return file.getFullPathName();
    }

    static juce::String save (const TabFiles::Score& score, const juce::String& name = "Song.gp")
    {
        return save (TabFiles::zip (TabFiles::bytesOf (score.toXml())), name);
    }

    void load (const TabFiles::Score& score) { ASSERT_TRUE (player->loadTabFile (save (score))); }
    void load (const TabFiles::Binary& file) { ASSERT_TRUE (player->loadTabFile (save (file.write(), "Song.gp5"))); }

    void play()
    {
        const juce::ScopedLock scope (engine.getLock());
        takeCommands();
        startSample = engine.getSampleCounter();
        set (Param::tabPlay, Param::on);
    }

    void advance (double quarters) { render (juce::roundToInt (quarters * samplesPerQuarter)); }

    double toQuarters (const PlayedCommand& command) const
    {
        return std::round (static_cast<double> (command.sample - startSample) * 1000.0 / samplesPerQuarter) / 1000.0;
    }

    /** The notes since the last call: "+fret@quarter" for a start and "-fret@quarter" for an end. */
    std::string takeTrace()
    {
        std::ostringstream trace;

        for (const auto& command : takeNotes())
            trace << (trace.tellp() > 0 ? " " : "") << (command.type == NoteCommand::Type::noteOn ? '+' : '-')
                  << command.note.playedFret << '@' << toQuarters (command);

        return trace.str();
    }

    std::vector<PlayedCommand> takeStarts()
    {
        auto notes = takeNotes();
        std::erase_if (notes, [] (const auto& note) { return note.type != NoteCommand::Type::noteOn; });
        return notes;
    }

    std::optional<QATabPlayer> player { std::in_place, processor, engine, processor.controller };
    std::int64_t startSample = 0;
};

/** Two bars at 125 beats a minute on five strings, with rests between some of the notes. */
inline TabFiles::Binary makeFunkLine()
{
    TabFiles::Binary file { .tuning { 43, 38, 33, 28, 23 } };
    const auto eighth = [&] (int string, int fret) { return file.note (string, fret, 1); };
    const TabFiles::Bytes rest { 0x40, 2, 1, 0 };

    file.bar ({ file.note (4, 3), file.note (4, 3), eighth (2, 5), eighth (2, 5), eighth (2, 3), eighth (2, 5) });
    file.bar ({ rest, eighth (2, 3), rest, eighth (3, 5), eighth (5, 1), eighth (3, 3), eighth (3, 5), eighth (2, 3) });
    return file;
}

inline constexpr std::array funkPitches { 43, 43, 55, 55, 53, 55, 53, 50, 48, 50, 53 };
inline constexpr std::array funkQuarters { 0.0, 1.0, 2.0, 2.5, 3.0, 3.5, 4.5, 5.5, 6.5, 7.0, 7.5 };

} // namespace zevrin
