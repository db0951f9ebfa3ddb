#include "EditFixture.h"
#include "engine/SharedRandom.h"
#include "riff/io/RiffFile.h"
#include "riff/tools/DiceRiff.h"
#include "riff/tools/RiffTransposer.h"

namespace zevrin
{
namespace
{

constexpr std::array editedLanes { Lane::bend, Lane::modulation, Lane::volume };

/** Edits at random, on few ticks and few frets, so that elements tie and overlap all the time. */
struct RandomEdits : EditFixture
{
    int between (int low, int high) { return low + random.nextInt (high - low + 1); }
    int anyTick() { return between (0, 12) * 240 + (random.nextInt (4) == 0 ? between (0, 9) : 0); }
    int anyShift() { return between (-2, 2) * 240; }
    int anyLane() { return editedLanes[static_cast<size_t> (between (0, 2))]; }
    float anyValue() { return static_cast<float> (between (0, 100)); }
    ChordBlockPtr newBlock()
    {
        return context.createChordBlock (between (0, 8), between (0, 11), { 0, between (1, 4) * 240 });
    }

    template <typename List>
    List someOf (List list)
    {
        std::erase_if (list, [this] (const auto&) { return random.nextBool(); });
        return list;
    }

    template <typename List>
    typename List::value_type oneOf (const List& list)
    {
        return list.empty() ? nullptr : list[static_cast<size_t> (random.nextInt (static_cast<int> (list.size())))];
    }

    template <typename List>
    List copiesOf (List list)
    {
        for (auto& element : list)
            element = element->clone (context.getPools());

        return list;
    }

    void editOneNote (const NotePtr& note)
    {
        const auto fretted = note->kind == NoteKind::tone && ! note->isHarmonic();

        switch (between (0, 12))
        {
            case 0: edits.deleteNote (note); break;
            case 1: edits.moveNote (note, anyShift()); break;
            case 2: edits.setNoteEnd (note, note->begin + anyTick()); break;
            case 3: edits.setNoteBegin (note, note->end - anyTick()); break;
            case 4: edits.setNotePitch (note, between (0, Row::numPitches - 1)); break;
            case 5: edits.setNoteMute (note, ! note->muted); break;
            case 6: edits.setNoteVelocity (note, between (0, 127)); break;
            case 7: edits.setNoteFret (note, fretted ? between (0, 2) : -1); break;
            case 8: edits.setLegato (note, between (0, 2)); break;
            case 9: edits.setArticulation (note, between (0, 3)); break;
            case 10: edits.setLegatoType (note, between (0, 1)); break;
            case 11: edits.setNoteOffVelocity (note, between (0, 127)); break;
            default:
                if (const auto string = between (0, 4), fret = note->getPitch() - context.openStringPitch (string);
                    context.isValidPosition (string, fret))
                    edits.forceNotesToStringAndFret ({ note }, std::array { string }, std::array { fret });
        }
    }

    void editNotes (const RiffNoteList& notes)
    {
        switch (between (0, 22))
        {
            case 0: edits.deleteNotes (someOf (notes)); break;
            case 1: edits.pasteNotes (copiesOf (someOf (notes)), anyTick()); break;
            case 2: edits.moveNotes (notes, anyShift()); break;
            case 3: edits.moveNotesAndFxKinds (notes, between (-1, 1), anyShift()); break;
            case 4: edits.moveNotesPitchAndTime (notes, between (-30, 30), anyShift()); break;
            case 5:
                edits.moveNotesToPitches (notes, std::array { between (-1, 4) }, between (-5, 5), anyShift());
                break;
            case 6: edits.moveNotesToString (notes, between (-2, 2), anyShift()); break;
            case 7: edits.resizeNotes (notes, between (0, 2) * 120); break;
            case 8: edits.moveNotesBegin (notes, between (-2, 0) * 120); break;
            case 9: edits.humanizeNotePositions (notes, 3); break;
            case 10: edits.humanizeNoteVelocities (notes, 20); break;
            case 11: edits.changeElementsVelocity (notes, { anyTick(), anyTick() }, 0, 127, random.nextBool()); break;
            case 12: edits.toggleMuteNotes (notes); break;
            case 13: random.nextBool() ? edits.roundAllNoteOns() : edits.roundAllNoteOffs(); break;
            case 14: random.nextBool() ? edits.roundAllNoteVelocities() : edits.fixAllNoteVelocities(); break;
            case 15: edits.deoverlapAll(); break;
            case 16: edits.restrictSelectedNotes (notes); break;
            case 17: edits.expandSelectedNotes (notes); break;
            case 18: edits.glueNotes (notes); break;
            case 19: edits.splitNotes (notes, anyTick()); break;
            case 20: edits.quantizeNotes (notes, random.nextBool(), context.makeGroovePositions (50)); break;
            case 21: edits.autoModulate (notes); break;
            default: edits.changeNotesVelocity (notes, between (-30, 30)); break;
        }
    }

    void editPoints (int lane, const PointList& points, const PointPtr& point)
    {
        switch (between (0, 9))
        {
            case 0: edits.deleteControlPoint (lane, point); break;
            case 1: edits.deleteControlPointsInRange (lane, { point->tick, point->tick + 240 }); break;
            case 2: edits.moveControlPoint (lane, point, { anyTick(), anyValue() }); break;
            case 3: edits.moveCurveAnchorPoint (lane, point, { anyTick(), anyValue() }); break;
            case 4: edits.moveControlPointsTick (lane, points, anyShift()); break;
            case 5: edits.changeControlPointValues (lane, points, anyValue() - 50.0f); break;
            case 6: edits.resetControlPointValues (lane, points); break;
            case 7: edits.setControlPointsCurveType (lane, CurveType::curve, points); break;
            case 8: edits.pasteControlPoints (copiesOf (points), anyTick(), anyLane()); break;
            default: edits.quantizeControlPoints (points); break;
        }
    }

    void editBlock (const ChordBlockPtr& block)
    {
        switch (between (0, 5))
        {
            case 0: edits.deleteChordBlock (block); break;
            case 1: edits.deleteChordBlocks (someOf (riff.getChordBlocks())); break;
            case 2: edits.moveChordBlock (block, anyShift()); break;
            case 3: edits.setChordBlockBegin (block, block->end - anyTick()); break;
            case 4: edits.setChordBlockEnd (block, block->begin + anyTick()); break;
            default: edits.updateChordBlock (block, Chord (between (0, 11), between (0, 40))); break;
        }
    }

    void editRiff()
    {
        switch (between (0, 11))
        {
            case 0: random.nextBool() ? edits.newRiff() : edits.clearRiff(); break;
            case 1:
            {
                RiffData loaded;
                loaded.tempo = 77.0f;
                loaded.addNote (context.createToneNote (anyTick(), 90, 0, 1));
                loaded.getLane (Lane::bend)
                    ->addPoint (context.createControlPoint (Lane::bend, anyTick(), anyValue(), CurveType::hold));
                edits.loadRiff (loaded);
                break;
            }
            case 2: setMeasures (between (1, 20)); break;
            case 3: edits.changeTempo (anyValue() + 60.0f, [this] (float bpm) { context.setTempo (bpm, true); }); break;
            case 4:
                edits.changeTimeSignature ({ between (2, 7), 4 },
                                           [this] (TimeSignature meter) { context.setTimeSignature (meter, true); });
                break;
            case 5: edits.timeStretch (between (1, 3), between (2, 3)); break;
            case 6: generateDiceRiff (edits, { .root = between (0, 11), .position = anyTick() }); break;
            case 7:
            case 8: retune (between (1, 4), between (-2, 0)); break;
            default:
            {
                const auto oldKey = riff.key;
                edits.changeKey (between (0, 23), [this] (int key) { riff.key = key; });
                RiffTransposer (edits).transposeNotesToKey (oldKey, riff.key);
            }
        }
    }

    void addSomething (int lane)
    {
        switch (between (0, 6))
        {
            case 0: edits.insertNote (between (Row::numPitches - 4, Row::fx), anyTick()); break;
            case 1:
                edits.addControlPointAt (context.createControlPoint (lane, 0, anyValue(), CurveType::hold), anyTick());
                break;
            case 2:
                edits.addControlCurve (
                    lane, CurveType::curve, CurveType::hold,
                    std::array { PointPosition { 240, anyValue() }, PointPosition { 240 + anyTick(), anyValue() } });
                break;
            case 3: edits.addChordBlockAt (newBlock(), anyTick()); break;
            default: edits.insertNoteOnString (between (0, 4), between (0, 2), anyTick()); break;
        }
    }

    /** A few edits of the same targets, some of which will merge as the steps of a drag do. */
    void editAtRandom()
    {
        const auto lane = anyLane();
        const auto notes = someOf (allNotes());
        const auto points = someOf (pointsOf (lane));
        const auto note = oneOf (allNotes());
        const auto point = oneOf (pointsOf (lane));
        const auto block = oneOf (riff.getChordBlocks());
        const auto family = between (0, 11);
        const auto seed = random.nextInt64();

        for (auto repeats = between (1, 3); repeats > 0; --repeats)
        {
            if (random.nextBool())
                random.setSeed (seed);

            checkStep (
                [&]
                {
                    if (family < 2 && note != nullptr)
                        editOneNote (note);
                    else if (family < 4)
                        editNotes (notes);
                    else if (family < 6 && point != nullptr)
                        editPoints (lane, points, point);
                    else if (family == 6 && block != nullptr)
                        editBlock (block);
                    else if (family == 7)
                        editRiff();
                    else
                        addSomething (lane);
                });
        }
    }

    //==============================================================================
    std::string describeTracks (int first, int last) const
    {
        std::ostringstream text;

        for (int track = first; track <= last; ++track)
            for (const auto& note : riff.getTrack (track))
            {
                text << '\n' << track << ':' << note->row << ' ' << note->string << ' ' << note->muted;

                for (int property = 2; property <= static_cast<int> (NoteProperty::articulation); ++property)
                    text << ' ' << note->getProperty (static_cast<NoteProperty> (property));
            }

        return text.str();
    }

    std::string describeKind (NoteKind kind) const
    {
        const auto row = kind == NoteKind::fx ? Row::fx : Row::legato;
        return kind == NoteKind::tone ? describeTracks (0, Row::numPitches - 1) : describeTracks (row, row);
    }

    std::string describeLane (int lane) const
    {
        std::ostringstream text;

        for (const auto& point : pointsOf (lane))
            text << '\n'
                 << point->tick << ' ' << point->value << ' ' << static_cast<int> (point->curveType) << ' '
                 << point->shapeX << ' ' << point->shapeY;

        return text.str();
    }

    /** The riff's file, and what that leaves out: the order in every track, and the settings in force. */
    std::string describeAll() const
    {
        std::ostringstream text;
        text << context.getTempo() << ' ' << context.getLength() << ' ' << context.getLoopRange().end
             << describeTracks (0, RiffData::numTracks - 1);
        return text.str() + createRiffXml (riff)->toString().toStdString();
    }

    /** Runs an edit, an undo or a redo. It must leave the riff in order, and ask for the MIDI of all that it changed.
     */
    void checkStep (const std::function<void()>& step)
    {
        std::map<NoteKind, std::string> kinds;
        std::map<int, std::string> lanes;

        for (const auto kind : { NoteKind::fx, NoteKind::legato, NoteKind::tone })
            kinds[kind] = describeKind (kind);

        for (const auto lane : editedLanes)
            lanes[lane] = describeLane (lane);

        context.fullRequests = 0;
        context.requestedKinds.clear();
        context.requestedLanes.clear();
        step();

        for (const auto& [kind, before] : kinds)
            EXPECT_TRUE (context.fullRequests > 0 || context.requestedKinds.contains (kind)
                         || before == describeKind (kind));

        for (const auto& [lane, before] : lanes)
            EXPECT_TRUE (context.fullRequests > 0 || context.requestedLanes.contains (lane)
                         || before == describeLane (lane));

        checkNotes();
        checkLanes();
        EXPECT_TRUE (std::ranges::is_sorted (riff.getChordBlocks(), {}, &ChordBlock::begin));
    }

    void checkNotes() const
    {
        const auto notes = allNotes();
        EXPECT_EQ (riff.getVelocityLane().getElements().size(), notes.size());

        for (const auto& note : notes)
            EXPECT_GE (riff.getTrack (note->row).find (*note), 0);

        for (int string = 0; string < numRiffStrings; ++string)
        {
            const QARiffToneNote* earlier = nullptr;

            for (const auto& entry : riff.getStringTrack (string))
            {
                const auto* note = entry->asTone();
                EXPECT_EQ (note->string, string);
                EXPECT_TRUE (note->isHarmonic() || note->getPitch() == context.openStringPitch (string) + note->fret);

                const auto isLinked = ! note->muted && earlier != nullptr && earlier->isLinkedWith (*note);
                EXPECT_EQ (note->previous, isLinked ? earlier : nullptr);
                EXPECT_TRUE (note->next == nullptr || note->next->previous == note);

                if (! note->muted)
                    earlier = note;
            }
        }
    }

    void checkLanes() const
    {
        for (const auto lane : editedLanes)
        {
            const ControlPoint* earlier = nullptr;

            for (const auto& point : pointsOf (lane))
            {
                EXPECT_EQ (std::pair (point->laneIndex, std::as_const (point->previous) == earlier),
                           std::pair (lane, true));
                EXPECT_TRUE (earlier == nullptr || (earlier->next == point.get() && earlier->tick <= point->tick));
                earlier = point.get();
            }
        }
    }

    juce::Random random;
};

TEST_F (RandomEdits, UndoAndRedoPassThroughExactlyTheSameRiffs)
{
    resetSharedRandom();

    for (int seed = 1; seed <= 25 && ! HasFailure(); ++seed)
    {
        SCOPED_TRACE (seed);
        random.setSeed (seed);
        edits.clearUndoHistory();
        riff.clearElements();
        riff.setClean (true, true);
        context.setLoopRange ({ 0, context.getLength() });

        std::map<int, std::string> riffs { { 0, describeAll() } }; // by history position

        for (int transaction = 0; transaction < 150 && ! HasFailure(); ++transaction)
        {
            edits.beginNewTransaction ("Random");
            editAtRandom();
            riffs[edits.getHistoryPosition()] = describeAll();

            if (random.nextInt (10) == 0)
                checkStep ([this] { edits.undo(); });
        }

        const auto walk = [&] (auto&& canGo, auto&& go)
        {
            while (std::invoke (canGo, edits) && ! HasFailure())
            {
                checkStep ([&] { std::invoke (go, edits); });
                EXPECT_EQ (riff.isClean(), edits.getHistoryPosition() == 0);

                if (const auto known = riffs.find (edits.getHistoryPosition()); known != riffs.end())
                {
                    EXPECT_EQ (describeAll(), known->second);
                }
            }
        };

        walk (&RiffHistory::canUndo, &RiffHistory::undo);
        walk (&RiffHistory::canRedo, &RiffHistory::redo);
    }
}

} // namespace
} // namespace zevrin
