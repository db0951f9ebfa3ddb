/*
 * Fills a riff from its XML element, whatever the version that wrote it. The reader first works
 * out from the version which converters it needs: one for the steps of version 1, one for bends,
 * vibratos and pedals stored with notes. It then reads the header and the lane view, and walks the
 * child elements, gathering notes and chords in lists while lanes go straight into the riff. Notes
 * are filed after the walk, and the converters finish their work on the filed notes. Elements that
 * cannot be used are skipped without an error.
 */
#include "riff/io/OldFormats.h"
#include "riff/io/RiffFile.h"
#include "riff/io/XmlValues.h"

namespace zevrin
{
namespace
{

/** Files number their strings from the highest. This is the ID that becomes string 0; none for an unknown source. */
std::optional<int> findLowestStringId (const juce::XmlElement& root, const juce::String& extension)
{
    constexpr std::array fourStringExtensions { ".kazmo", ".nudre", ".wilto", ".fasur", ".dorvi" };
    const auto lowerCase = extension.toLowerCase();

    // Tested before the extensions below, so the instrument attribute decides even in a file with
    // another extension.
    if (lowerCase == ".tolq" || root.getStringAttribute ("Inst") == "ZQT")
        return 7;

    if (lowerCase == RiffFileExtension)
        return readInt (root, "numStr") == 6 ? 6 : numRiffStrings;

    if (indexOfName (fourStringExtensions, lowerCase) >= 0)
        return 4;

    // Without a numbering the String elements are skipped, while chords, lanes and loose notes are
    // still read.
    return std::nullopt;
}

// Null if the tick cannot be stored or a number does not fit a float; the caller then drops the
// point.
PointPtr readPointXml (RiffContext& context, const juce::XmlElement& element, int lane)
{
    const auto tick = readInt (element, "tick");
    const auto value = element.getDoubleAttribute ("value");
    const auto isCurve = element.getStringAttribute ("curveType") == "curve";
    const auto shapeX = isCurve ? element.getDoubleAttribute ("curvePointTickProp") : 0.5;
    const auto shapeY = isCurve ? element.getDoubleAttribute ("curvePointValueProp") : 0.5;
    // A NaN fails this comparison too, so neither it nor an infinity gets into a lane.
    const auto fitsFloat = [] (double number) { return std::abs (number) <= std::numeric_limits<float>::max(); };

    if (! (isStorableTick (tick) && fitsFloat (value) && fitsFloat (shapeX) && fitsFloat (shapeY)))
        return nullptr;

    auto point = context.createControlPoint (lane, tick, static_cast<float> (value),
                                             isCurve ? CurveType::curve : CurveType::hold);
    // Both are proportions, so they are held to 0 to 1. A hold point has the middle, 0.5.
    point->shapeX = static_cast<float> (std::clamp (shapeX, 0.0, 1.0));
    point->shapeY = static_cast<float> (std::clamp (shapeY, 0.0, 1.0));
    return point;
}

Chord readChord (const juce::XmlElement& element)
{
    // Each list has two rows called "null", and the chord table uses the second.
    const auto readSelector = [&] (juce::StringRef name, NameList names, int none)
    { return element.getStringAttribute (name) == "null" ? none : readName (element, name, names, none); };

    const auto type = findChordRow (readName (element, "ChordType", ChordBasicTypeTags),
                                    readSelector ("Extension", ChordExtensionNames, noExtension),
                                    readSelector ("Alteration", ChordAlterationNames, noAlteration));
    const auto root = readName (element, "RootNote", NoteNames);
    Chord chord (root, type);

    // A user chord has no row of the table to give its notes, so these come from its Note children
    // below.
    if (type != userChordType)
    {
        chord.set (root, type, indexOfName (NoteNames, element.getStringAttribute ("BassNote", "C"), root));
        return chord;
    }

    std::vector<int> pitches;

    for (const auto* note : element.getChildWithTagNameIterator ("Note"))
        if (const auto pitch = readInt (*note, "ID"); pitch >= 0)
            pitches.push_back (pitch);

    // The file may list the pitches in any order; identify() gets them from the lowest up.
    std::ranges::sort (pitches);
    chord.identify (std::move (pitches));
    return chord;
}

/** One reading of one element. Notes and chords are gathered first and filed together, which keeps it n log n. */
class RiffReader
{
public:
    RiffReader (RiffData& target,
                RiffContext& riffContext,
                const juce::XmlElement& rootElement,
                const juce::String& extension)
        : riff (target),
          context (riffContext),
          root (rootElement),
          lowestStringId (findLowestStringId (rootElement, extension))
    {
        // A file without a version counts as version 1.
        const auto version = root.getStringAttribute ("Ver", "1.0");

        // Version 1.x sets both converters and 2.0 just the second, while 2.1 needs neither. A
        // bare "2" has no minor part, which reads as 0 and so counts as 2.0.
        if (version.substring (0, 1).getIntValue() < 2)
            versionOne.emplace (root);

        if (versionOne || version.fromFirstOccurrenceOf (".", false, false).getIntValue() < 1)
            oldExpression.emplace (context);
    }

    // The order matters. Old elements go before new ones are filed, the converters run when their
    // notes are in the riff, and the string links come last because fixing legato ends can change
    // which notes overlap.
    void read()
    {
        readRiffHeader();
        readLaneView();
        riff.clearElements();

        // The elements may sit in a Measure element or directly under the root.
        const auto* measure = root.getChildByName ("Measure");

        for (const auto* child : (measure != nullptr ? *measure : root).getChildIterator())
            readChild (*child);

        riff.addNotes (notes);
        riff.setChordBlocks (std::move (chordBlocks));

        if (oldExpression)
            oldExpression->addPointsTo (riff);

        if (versionOne)
            versionOne->fixOldLegatoEnds (riff);

        // The range spans every tick that can be stored, so notes before the riff's start are
        // linked as well.
        riff.updateAllStringLinks ({ -maxStoredTick, maxStoredTick });
    }

private:
    void readRiffHeader()
    {
        const auto meter = versionOne ? versionOne->getTimeSignature()
                                      : parseTimeSignature (root.getStringAttribute ("Time-Signature"));
        // Version 1 measures are multiplied before the clamp: 4 measures with a factor of 2 become
        // 8.
        const auto measures = readInt (root, "Measures", 1) * (versionOne ? versionOne->getMeasureFactor() : 1);

        riff.author = root.getStringAttribute ("Author");
        // An unknown or missing category becomes "Other".
        riff.category = readName (root, "Category", genreNames, indexOfName (genreNames, "Other"));
        riff.savedMeasures = riff.measures = std::clamp (measures, 1, maxRiffMeasures);
        riff.timeSignature = validTimeSignatureOrDefault (meter);
        riff.quantize =
            versionOne ? versionOne->getQuantize() : readName (root, "Quantize", GridNames, defaultQuantize);
        riff.tempo = validTempoOrDefault (readInt (root, "Tempo"));
        riff.type = readName (root, "Type", RiffTypeNames);
        riff.rating = readInt (root, "Rating");
        riff.loopMode = root.getBoolAttribute ("loopMode");
        riff.loopRange = makeTickRange (readInt (root, "loopStart"), readInt (root, "loopEnd"));
        riff.key = readName (root, "Key", KeyNames);
    }

    void readLaneView()
    {
        auto& view = riff.laneView;

        // These files have no lanes to show, so whatever view the riff had before goes back to its
        // defaults.
        if (oldExpression)
        {
            view = {};
            return;
        }

        for (size_t slot = 0; slot < view.shownLanes.size(); ++slot)
        {
            view.shownLanes[slot] = findLaneByTag (root.getStringAttribute ("ccName-" + juce::String (slot)));
            view.laneVisible[slot] = root.getBoolAttribute ("ccVisibility-" + juce::String (slot), true);
        }

        // The slots are filled first, because the selected one is found by looking for its lane
        // among them. Velocity is no candidate.
        if (const auto top = findLaneByTag (root.getStringAttribute ("ccAtTop")); top != Lane::velocity)
            if (const auto slot = std::ranges::find (view.shownLanes, top); slot != view.shownLanes.end())
                view.selectedLaneSlot = static_cast<int> (slot - view.shownLanes.begin());
    }

    // Dispatches on the tag and ignores unknown ones. Lane elements count from version 2.1 on; in
    // older files the points come from the notes, through oldExpression.
    void readChild (const juce::XmlElement& element)
    {
        const auto& tag = element.getTagName();

        if (tag == "String")
            readStringXml (element);
        else if (tag == "Chord")
            readChordXml (element);
        else if (tag == "Note")
            readLooseNoteXml (element);
        else if (tag.startsWith ("cc-") && ! oldExpression)
            readLaneXml (element, findLaneByTag (tag.substring (3)));
    }

    void readStringXml (const juce::XmlElement& element)
    {
        const auto id = readInt (element, "ID");

        // With a lowest ID of 4, ID 4 becomes string 0 and ID 1 string 3. The test for a positive
        // ID comes first: it keeps ID 0 from turning into string 4, above the source's highest,
        // and a hugely negative ID from overflowing the subtraction.
        if (lowestStringId && id > 0 && juce::isPositiveAndBelow (*lowestStringId - id, numRiffStrings))
            for (const auto* child : element.getChildIterator())
                readToneNoteXml (*child, *lowestStringId - id);
    }

    // Takes each child of a String element as a tone note, whatever its tag. Without a usable span
    // the element leaves nothing behind, neither a note nor old bends.
    void readToneNoteXml (const juce::XmlElement& element, int string)
    {
        const auto span = readSpan (element, NoteKind::tone);

        if (! span)
            return;

        const auto velocity = readInt (element, "Velocity");
        const auto articulation =
            context.articulationForVelocity (readName (element, "Articulation", ArticulationCodes), velocity);
        const auto note =
            context.getPools().toneNotes.create (velocity, readInt (element, "Off-Velocity"), articulation, *span);

        // Depends on the articulation chosen for the velocity. A harmonic is placed by its pitch
        // and takes no legato from the file here.
        if (note->isHarmonic())
        {
            placeHarmonic (*note, element, string);
        }
        else
        {
            note->legato = readName (element, "Legato", LegatoKindNames);
            placeFretted (*note, readInt (element, "Fret"), string);
        }

        if (versionOne)
            notes.push_back (versionOne->readLegato (context, element, note));

        // The old bends are stored as fractions of the note, so they need its span to become
        // ticks.
        if (oldExpression)
            oldExpression->readOldBendAndVibrato (element, *span);

        addNote (note, element);
    }

    /** A fret beyond the string's last drops by whole octaves. */
    int foldFret (int fret, int string) const
    {
        const auto last = context.maxFret (string);
        // Relies on pitchClassOf() giving 0 to 11 for negative numbers too. With a last fret of
        // 22, fret 25 gives -3, which becomes 9, and 22 - 9 is 13, one octave below 25.
        return fret > last ? last - pitchClassOf (last - fret) : fret;
    }

    // Sets string, fret and row together, so that they agree on one pitch.
    void placeFretted (QARiffToneNote& note, int fret, int string) const
    {
        note.string = string;
        note.fret = foldFret (fret, string);

        // String 0 ends where string 1 begins, which the tuning moves, and has no room to drop an octave.
        if (string == 0 && fret >= 0 && note.fret < 0)
        {
            // Keeps the pitch while changing the string. Say string 0 is open at 40 with a last
            // fret of 4, and string 1 is open at 45: fret 6 folds to -6, so the note moves to
            // string 1 at 40 + 6 - 45 = 1.
            note.string = 1;
            note.fret = foldFret (context.openStringPitch (0) + fret - context.openStringPitch (1), 1);
        }

        // Worked out last, since both the fold and the move to string 1 change what it depends on.
        note.row = Row::ofPitch (context.openStringPitch (note.string) + note.fret);
    }

    void placeHarmonic (QARiffToneNote& note, const juce::XmlElement& element, int string) const
    {
        // The fallback for an element without a NoteID: the pitch of the harmonic at its fret.
        const auto pitchOfFret = context.getHarmonicPitch (string, foldFret (readInt (element, "Fret"), string));
        // For a harmonic the fret field holds the row, not a position on the string.
        note.fret = note.row = Row::ofPitch (readInt (element, "NoteID", pitchOfFret));

        // Left without a string, it is not filed.
        if (findNaturalHarmonic (note.row) != nullptr)
            note.string = chooseHarmonicString (note.row, string);
    }

    void readLooseNoteXml (const juce::XmlElement& element)
    {
        // Asked first, because a pedal note of an old file must become lane points and not go on
        // to the tests below.
        if (oldExpression && oldExpression->readSustainPedal (element))
            return;

        const auto velocity = readInt (element, "Velocity");

        // A loose note is an effect or a legato note. An element that is neither is left out, as
        // is one with an unknown legato type, which reads as -1.
        if (readInt (element, "FX") == 1)
        {
            if (const auto span = readSpan (element, NoteKind::fx))
                addNote (context.createFxNote (readName (element, "Articulation", FxKindNames), velocity, *span),
                         element);
        }
        else if (const auto type = readName (element, "LegType", LegatoTypeCodes, -1);
                 type >= 0 && readInt (element, "Leg") == 1)
        {
            if (const auto span = readSpan (element, NoteKind::legato))
                addNote (context.createLegatoNote (type, velocity, *span), element);
        }
    }

    void readChordXml (const juce::XmlElement& element)
    {
        // A missing Begin or End reads as -1 and fails the test below, as does a block of no
        // length.
        const auto span = makeStorableSpan (readInt (element, "Begin", -1), readInt (element, "End", -1));

        if (span && span->begin >= 0 && span->begin < span->end)
            chordBlocks.push_back (context.getPools().chordBlocks.create (readChord (element), *span));
    }

    void readLaneXml (const juce::XmlElement& element, int lane)
    {
        // Velocities come with the note elements, so this lane takes no points.
        if (lane == Lane::velocity)
            return;

        PointList points;

        for (const auto* child : element.getChildIterator())
            if (auto point = readPointXml (context, *child, lane))
                points.push_back (std::move (point));

        // Set in one go, after unusable points have been dropped.
        riff.getLane (lane)->setPoints (std::move (points));
    }

    // The one place where the time units of the versions differ for notes: steps of the grid in
    // version 1, ticks later. None means that the note is to be skipped.
    std::optional<TickRange> readSpan (const juce::XmlElement& element, NoteKind kind) const
    {
        return versionOne ? versionOne->readSpan (element, kind) : readTickSpan (element);
    }

    void addNote (NotePtr note, const juce::XmlElement& element)
    {
        // A note without the attribute is not muted.
        note->muted = element.getBoolAttribute ("Muted");
        notes.push_back (std::move (note));
    }

    RiffData& riff;
    RiffContext& context;
    // Held by reference, like the riff and the context, so a reader must not outlive the call that
    // made it.
    const juce::XmlElement& root;
    const std::optional<int> lowestStringId;

    // Set for version 1 files; the methods above test it to choose between old and new rules.
    std::optional<OldFormatConversion> versionOne;
    std::optional<OldExpression> oldExpression; // any version before 2.1

    // Tone, effect and legato notes share this list until read() files them.
    RiffNoteList notes;
    ChordBlockList chordBlocks;
};

} // namespace

void readRiffXml (RiffData& riff,
                  RiffContext& context,
                  const juce::XmlElement& element,
                  const juce::String& sourceExtension)
{
    // The reader is a temporary, so its lists and converters are gone when this statement ends.
    RiffReader (riff, context, element, sourceExtension).read();
}

} // namespace zevrin
