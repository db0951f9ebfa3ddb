/*
 * Gives the tab tests a player on an engine whose output they can read back as text. A test loads
 * a file, calls play(), advances by quarters and then takes the notes, whose times count from the
 * sample at which play() was called. Parameter changes reach the player through route(), as play()
 * itself relies on.
 */
#pragma once

#include "support/EngineRig.h"
#include "support/TabFiles.h"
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

    // The callback uses the player, which is destroyed before the base that holds the parameters,
    // so it must be gone first.
    ~TabRig() override { parameters.onChange = nullptr; }

    void route (int index, float value)
    {
        if (index == Param::tabPlay)
        {
            player->setPlaying (Param::toBool (value));
            // The parameter takes the state that the player ended up in, which need not be the one
            // asked for.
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

    void load (const TabFiles::Score& score) { ASSERT_TRUE (player->loadTabFile (TabFiles::save (score))); }
    void load (const TabFiles::Binary& file)
    {
        ASSERT_TRUE (player->loadTabFile (TabFiles::save (file.write(), "Song.gp5")));
    }

    void play()
    {
        // Under the lock the engine cannot render between these steps, so startSample is the
        // sample at which playing begins. Older commands are dropped to keep them out of the next
        // trace.
        const juce::ScopedLock scope (engine.getLock());
        takeCommands();
        startSample = engine.getSampleCounter();
        set (Param::tabPlay, Param::on);
    }

    void advance (double quarters) { render (juce::roundToInt (quarters * samplesPerQuarter)); }

    double toQuarters (const PlayedCommand& command) const
    {
        // Rounds to thousandths: 1500 samples are 0.0625 quarters and read as 0.063.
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

    // Optional so that a test can destroy the player early and see what it cleans up. route() must
    // not run after that.
    std::optional<QATabPlayer> player { std::in_place, processor, engine, processor.controller };
    std::int64_t startSample = 0;
};

} // namespace zevrin
