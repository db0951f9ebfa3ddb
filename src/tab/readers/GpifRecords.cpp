/*
 * Turns single elements of the score's XML into the program's own records, without following any
 * id. Small helpers fetch children, text and numbers and give empty text or zero for what is
 * absent, so the readers seldom need to test for it. Properties searches an element's named list,
 * and Curve makes points and a shape from either encoding of a bend or tremolo-bar movement. The
 * read functions share no changing state and may run in any order.
 */
#include "tab/readers/GpifRecords.h"

#include <ranges>
#include <sstream>

namespace zevrin::Gpif
{

namespace
{
using Xml = juce::XmlElement;
using Named = std::pair<const char*, int>;

// Numbers are cut to this size on reading, so that sums of a few still fit an int: even 200 times
// ten million stays below 2,147,483,647.
constexpr int maxNumber = 10'000'000, maxMidiValue = 127;

constexpr Named noteValues[] { { "Whole", 1 }, { "Half", 2 },  { "Quarter", 4 }, { "Eighth", 8 },
                               { "16th", 16 }, { "32nd", 32 }, { "64th", 64 } };
constexpr Named dynamics[] { { "PPP", 15 }, { "PP", 30 }, { "P", 50 },   { "MP", 60 },
                             { "MF", 80 },  { "F", 100 }, { "FF", 120 }, { "FFF", 127 } };
constexpr Named tremoloNoteValues[] { { "1/2", 8 }, { "1/4", 16 } };

// By the bits of a slide's flags, lowest first.
constexpr std::array slideTypes { TabSlide::legato,     TabSlide::shift,       TabSlide::outDownwards,
                                  TabSlide::outUpwards, TabSlide::inFromBelow, TabSlide::inFromAbove };

// Names must match exactly, case included. An empty or unknown name gives the fallback.
int lookUp (std::span<const Named> table, const juce::String& name, int fallback)
{
    const auto found = std::ranges::find_if (table, [&] (const auto& entry) { return name == entry.first; });
    return found != table.end() ? found->second : fallback;
}

bool has (const Xml& parent, const char* tag)
{
    return parent.getChildByName (tag) != nullptr;
}

// Joins all text below the child. An absent child and an empty one both give empty text; has()
// tells them apart.
juce::String textIn (const Xml& parent, const char* tag)
{
    return child (parent, tag).getAllSubText();
}

int numberIn (const Xml& parent, const char* tag)
{
    return toNumber (textIn (parent, tag));
}

bool isTrue (const Xml& element, const char* attribute)
{
    return element.getStringAttribute (attribute).equalsIgnoreCase ("true");
}

/** The named properties of a track, a beat or a note. */
class Properties
{
public:
    // Refers into the document, or to the shared empty element if the owner has no list, and
    // find() then gives null for every name. The document must outlive this object.
    explicit Properties (const Xml& owner) : list (child (owner, "Properties")) {}

    const Xml* find (juce::StringRef name) const { return list.getChildByAttribute ("name", name); }
    bool contains (const char* name) const { return find (name) != nullptr; }
    bool isEnabled (const char* name) const { return contains (name) && has (*find (name), "Enable"); }

    // Empty means that the property is absent. A property that lacks the tag gives 0, so a
    // caller's value_or() does not apply to it.
    std::optional<int> getNumber (juce::StringRef name, const char* tag) const
    {
        const auto* property = find (name);
        return property != nullptr ? std::optional (numberIn (*property, tag)) : std::nullopt;
    }

private:
    const Xml& list;
};

/** A bend or a tremolo-bar movement: an origin, a level stretch in the middle and a destination. */
struct Curve
{
    /** From properties such as "BendOriginValue". Without an origin of its own it starts at the middle's value. */
    Curve (const Properties& properties, const juce::String& prefix)
    {
        const auto get = [&] (const char* name, int fallback)
        { return properties.getNumber (prefix + name, "Float").value_or (fallback); };

        // Numbers are read whole here: an offset of 33.3 becomes 33. The two middle points share
        // one value and differ at most in position.
        const auto middleValue = get ("MiddleValue", 0);
        origin = makePoint (get ("OriginOffset", 0), get ("OriginValue", middleValue));
        middle1 = makePoint (get ("MiddleOffset1", 50), middleValue);
        middle2 = makePoint (get ("MiddleOffset2", 50), middleValue);
        destination = makePoint (get ("DestinationOffset", 100), get ("DestinationValue", 0));
        // The first middle point counts only if it differs from the origin in both position and
        // level, compared after conversion.
        hasMiddle1 = middle1.position != origin.position && middle1.value != origin.value;
    }

    /** From the attributes of a "Whammy". */
    explicit Curve (const Xml& whammy)
    {
        // Offsets keep their fractions here and are 0 if absent. hasMiddle1 stays true, so the
        // first middle point is listed even where it equals the origin.
        const auto get = [&] (const char* offset, const char* value)
        { return makePoint (whammy.getDoubleAttribute (offset), toNumber (whammy.getStringAttribute (value))); };

        origin = get ("originOffset", "originValue");
        middle1 = get ("middleOffset1", "middleValue");
        middle2 = get ("middleOffset2", "middleValue");
        destination = get ("destinationOffset", "destinationValue");
    }

    static TabBendPoint makePoint (double percent, int value)
    {
        // Cuts the percentage to 0 to 100 before scaling it. A NaN fails the comparison and
        // becomes 0, which keeps the cast to int defined.
        const auto position = percent > 0.0 ? std::min (percent, 100.0) * (TabBendPoint::endPosition / 100) : 0.0;
        return { static_cast<int> (position), value / TabBendPoint::unitsPerQuarterTone };
    }

    // Gives two to four points, from origin to destination, without sorting them by position. A
    // second middle point at the position of the first is left out.
    std::vector<TabBendPoint> getPoints() const
    {
        std::vector points { origin };

        if (hasMiddle1)
            points.push_back (middle1);

        if (middle2.position != middle1.position)
            points.push_back (middle2);

        points.push_back (destination);
        return points;
    }

    // The first test must precede the one for releaseDown, which it overlaps: levels 4, 2, 0 are a
    // prebendAndRelease, while 4, 4, 0 fall through to releaseDown. From 0, a higher end is a bend
    // and an end at 0 a bendAndRelease, whatever the middle. Combinations without a shape, such as
    // 4, 4, 2, give none.
    TabBendShape getBendShape() const
    {
        using enum TabBendShape;
        const auto from = origin.value, middle = middle1.value, to = destination.value;

        if (from > 0 && middle < from && to < middle)
            return prebendAndRelease;

        if (from > 0)
            return to > from ? prebendAndBend : to == 0 ? releaseDown : none;

        if (from == 0)
            return to > 0 ? bend : to == 0 ? bendAndRelease : none;

        return to == 0 ? releaseUp : none;
    }

    // Equal ends make a dip, or an invertedDip if the middle is not lower. Otherwise a middle
    // already at the end's level means a move that is then held: 0, -4, -4 is a dive and 0, 4, 4 a
    // barReturn. The rest, such as 0, -2, -4, is a releaseDown or releaseUp by direction.
    TabBendShape getTremoloBarShape() const
    {
        using enum TabBendShape;
        const auto from = origin.value, middle = middle1.value, to = destination.value;

        if (to == from)
            return middle < from ? dip : invertedDip;

        if (middle == to)
            return to < from ? dive : barReturn;

        return to < from ? releaseDown : releaseUp;
    }

    TabBendPoint origin, middle1, middle2, destination;
    bool hasMiddle1 = true;
};

void setTremoloBar (TabBeat& beat, const Curve& curve, TabBendShape shape)
{
    beat.tremoloBar = true;
    beat.tremoloBarType = shape;
    beat.tremoloBarPoints = curve.getPoints();

    // Compares by size but keeps the sign: levels 0, -4, 2 give -4. Taking the maximum needs a
    // non-empty list, which getPoints() ensures.
    const auto deepest = std::ranges::max (beat.tremoloBarPoints, {}, [] (auto p) { return std::abs (p.value); });
    beat.tremoloBarValue = deepest.value * TabBendPoint::unitsPerQuarterTone;
}

void readStroke (const Xml& element, const Properties& properties, TabBeat& beat)
{
    // A Brush property takes precedence over an Arpeggio. Any direction but Up counts as down.
    const auto* brush = properties.find ("Brush");

    if (brush == nullptr && ! has (element, "Arpeggio"))
        return;

    const auto direction = brush != nullptr ? textIn (*brush, "Direction") : textIn (element, "Arpeggio");
    const auto ticks = numberIn (child (child (element, "XProperties"), "XProperty"), "Int");

    beat.strokeDirection = direction == "Up" ? TabBeat::Stroke::up : TabBeat::Stroke::down;
    // Ticks become a note value: 60 gives 32 and 480 gives 4. Up to 30 the result is 64, which
    // also keeps an absent count, read as 0, out of the division.
    beat.strokeDuration = ticks > 30 ? 1920 / ticks : 64;
}

void readNoteProperties (const Properties& properties, TabNoteEvent& note)
{
    auto& effect = note.effect;

    note.string = properties.getNumber ("String", "String").value_or (note.string);
    note.fret = properties.getNumber ("Fret", "Fret").value_or (note.fret);
    note.tapped = properties.contains ("Tapped");

    effect.palmMute = properties.isEnabled ("PalmMuted");
    effect.deadNote = properties.isEnabled ("Muted");
    effect.hammer = properties.contains ("HopoOrigin");
    effect.harmonicFret = properties.getNumber ("HarmonicFret", "HFret").value_or (0);

    if (const auto* harmonic = properties.find ("HarmonicType"))
    {
        effect.harmonic = true;
        effect.harmonicType = textIn (*harmonic, "HType") == "Natural" ? TabHarmonic::natural : TabHarmonic::artificial;
    }

    if (const auto flags = properties.getNumber ("Slide", "Flags"))
    {
        effect.slide = true;

        // The effect holds one type, so the highest set bit of the table wins: flags 5 set bits 0
        // and 2 and end as outDownwards. Higher bits leave the type alone.
        for (size_t bit = 0; bit < slideTypes.size(); ++bit)
            if (*flags >> bit & 1)
                effect.slideType = slideTypes[bit];
    }

    if (properties.contains ("Bended"))
    {
        const Curve curve (properties, "Bend");
        effect.bend = true;
        effect.bendType = curve.getBendShape();
        // The net change between the two ends, so a release gives a negative value; the way
        // between them is in the points.
        effect.bendValue = (curve.destination.value - curve.origin.value) * TabBendPoint::unitsPerQuarterTone;
        effect.bendPoints = curve.getPoints();
    }
}
} // namespace

const Xml& child (const Xml& parent, const char* tag)
{
    static const Xml missing ("Missing");
    const auto* found = parent.getChildByName (tag);
    return found != nullptr ? *found : missing;
}

// Reading stops at the first character that does not belong to a whole number: "6/8" gives 6,
// "3.9" gives 3, and text without a number gives 0. readMasterBar() relies on this for the
// numerator.
int toNumber (const juce::String& text)
{
    return static_cast<int> (std::clamp<long> (std::strtol (text.toRawUTF8(), nullptr, 10), -maxNumber, maxNumber));
}

// Order and duplicates are kept. A word that is no number adds a 0 instead of being skipped, so
// the others keep their positions.
std::vector<int> numbersIn (const Xml& parent, const char* tag)
{
    std::istringstream words (textIn (parent, tag).toStdString());
    std::vector<int> numbers;

    for (std::string word; words >> word;)
        numbers.push_back (toNumber (word));

    return numbers;
}

void readScoreInfo (const Xml& score, TabSong& song)
{
    // Title and tabber go through toStoredText(), as marker names and beat texts do; the fields
    // below them keep the document's text.
    const auto storedTextIn = [&] (const char* tag)
    {
        const auto text = textIn (score, tag);
        return text.isEmpty() ? text : toStoredText (text);
    };

    song.title = storedTextIn ("Title");
    song.tabAuthor = storedTextIn ("Tabber");
    song.subtitle = textIn (score, "SubTitle");
    song.artist = textIn (score, "Artist");
    song.album = textIn (score, "Album");
    song.words = textIn (score, "Words");
    song.music = textIn (score, "Music");
    song.copyright = textIn (score, "Copyright");
}

int readTempo (const Xml& masterTrack)
{
    // A second number says what is counted: an eighth, a quarter, a dotted quarter, a half or a dotted half.
    constexpr std::array quartersPerCount { 0.5, 1.0, 1.5, 2.0, 3.0 };
    auto tempo = 0;

    for (const auto* automation : child (masterTrack, "Automations").getChildIterator())
    {
        if (textIn (*automation, "Type") != "Tempo")
            continue;

        const auto value = textIn (*automation, "Value").trim();
        // The unit counts from 1. If it is absent, 0 - 1 wraps round to a huge index that misses
        // the table, and the value stays in quarters: "120" gives 120, while "60 3" gives 60 * 1.5
        // = 90.
        const auto unit = static_cast<size_t> (toNumber (value.fromFirstOccurrenceOf (" ", false, false)) - 1);
        const auto quarters = value.getDoubleValue() * (unit < quartersPerCount.size() ? quartersPerCount[unit] : 1.0);
        // Each tempo replaces the one before it. The cap comes before the cast, because converting
        // a double too large for an int is undefined.
        tempo = quarters > 0.0 ? static_cast<int> (std::min<double> (quarters, maxNumber)) : 0;
    }

    return tempo;
}

Track readTrack (const Xml& element, GpifVersion version)
{
    Track result;
    auto& track = result.track;
    track.number = toNumber (element.getStringAttribute ("id"));

    const auto& staves = child (element, "Staves");
    const auto& instrument = child (element, "Instrument").getStringAttribute ("ref");
    const auto hasGrandStaff = instrument.endsWith ("-gs") || instrument.endsWith ("GrandStaff");
    size_t numListed = 0;

    for ([[maybe_unused]] const auto* staff : staves.getChildWithTagNameIterator ("Staff"))
        ++numListed;

    result.numStaves = numListed > 0 ? numListed : hasGrandStaff ? 2 : 1;
    track.isGuitar = hasGrandStaff && version == GpifVersion::six;
    track.isPercussion = child (element, "GeneralMidi").getStringAttribute ("table") == "Percussion"
                         || textIn (child (element, "InstrumentSet"), "Type").contains ("drum");

    // With listed staves the properties are those of the first one, otherwise the track's own.
    const Properties properties (numListed > 0 ? child (staves, "Staff") : element);
    track.capo = std::clamp (properties.getNumber ("CapoFret", "Fret").value_or (0), 0, maxMidiValue);
    track.fretCount = properties.getNumber ("FretCount", "Number").value_or (0);

    // Reversed, so that string 1 gets the last pitch: "40 45 50 55 59 64" makes string 1 a 64 and
    // string 6 a 40. The list needs a name because the reversed view only refers to it.
    if (const auto* tuning = properties.find ("Tuning"))
        for (const auto pitches = numbersIn (*tuning, "Pitches"); const auto pitch : pitches | std::views::reverse)
            track.strings.push_back ({ static_cast<int> (track.strings.size()) + 1, pitch });

    return result;
}

TabMeasureHeader readMasterBar (const Xml& element)
{
    TabMeasureHeader header;

    if (has (element, "Time"))
    {
        const auto time = textIn (element, "Time");
        header.timeSignature.numerator = toNumber (time);
        // Without a slash, indexOfChar() gives -1 and the whole text is read again: "4" becomes
        // 4/4.
        header.timeSignature.denominator.value = toNumber (time.substring (time.indexOfChar ('/') + 1));
        checkTimeSignature (header.timeSignature);
    }

    const auto& repeat = child (element, "Repeat");
    header.repeatStart = isTrue (repeat, "start");

    // The count includes the first pass and repeatCount does not: 2 becomes 1.
    if (isTrue (repeat, "end"))
        header.repeatCount = toNumber (repeat.getStringAttribute ("count")) - 1;

    // Ending 1 is the lowest bit, so "1 2" gives 3. The mask keeps the shift within 0 to 31 for
    // any number.
    for (const auto ending : numbersIn (element, "AlternateEndings"))
        header.alternateEndings |= 1u << ((ending - 1) & 31);

    if (has (element, "Section"))
        header.markerName = toStoredText (textIn (child (element, "Section"), "Text"));

    if (const auto feel = textIn (element, "TripletFeel"); has (element, "TripletFeel") && feel != "NoTripletFeel")
        header.tripletFeel = feel == "Triplet16th" ? TabTripletFeel::sixteenths : TabTripletFeel::eighths;

    return header;
}

TabDuration readRhythm (const Xml& element)
{
    // An absent tuplet reads as 1 to 1, which changes nothing. The lower bound keeps zero out of
    // the ratio.
    const auto readTupletNumber = [&] (const char* name)
    {
        const auto number = toNumber (child (element, "PrimaryTuplet").getStringAttribute (name, "1"));
        failUnless (number > 0 && number <= tabTicksPerQuarter, "impossible tuplet");
        return number;
    };

    const TabDuration duration { .value = has (element, "NoteValue")
                                              ? lookUp (noteValues, textIn (element, "NoteValue"), 4)
                                              : 1,
                                 .dotted = has (element, "AugmentationDot"),
                                 .tupletEnters = readTupletNumber ("num"),
                                 .tupletTimes = readTupletNumber ("den") };

    // Two numbers within bounds can still shrink a short note to less than one tick.
    failUnless (duration.getTicks() > 0, "impossible tuplet");
    return duration;
}

Beat readBeat (const Xml& element, GpifVersion version)
{
    Beat result { .noteIds = numbersIn (element, "Notes"), .isGraceBeat = has (element, "GraceNotes") };
    auto& beat = result.beat;
    const Properties properties (element);

    // An empty id means that the beat names no rhythm, which differs from naming record 0.
    if (has (element, "Rhythm"))
        result.rhythmId = toNumber (child (element, "Rhythm").getStringAttribute ("ref"));

    // An unknown dynamic counts as MF, 80; without a Dynamic the velocity stays 0.
    if (has (element, "Dynamic"))
        result.velocity = lookUp (dynamics, textIn (element, "Dynamic"), 80);

    if (has (element, "FreeText"))
        beat.text = toStoredText (textIn (element, "FreeText"));

    if (has (element, "Tremolo"))
    {
        beat.tremoloPicking = true;
        beat.tremoloPickingDuration.value = lookUp (tremoloNoteValues, textIn (element, "Tremolo"), 32);
    }

    // The double d belongs to the tag's name; a corrected spelling would find nothing.
    beat.fadeIn = textIn (element, "Fadding") == "FadeIn";
    beat.slapping = properties.contains ("Slapped");
    beat.popping = properties.contains ("Popped");
    beat.vibrato = properties.contains ("VibratoWTremBar");
    readStroke (element, properties, beat);

    // Version six keeps the movement in properties and gets the dip shape whatever its points;
    // version seven has an element of its own, from which the shape is worked out.
    if (version == GpifVersion::six && properties.contains ("WhammyBar"))
        setTremoloBar (beat, Curve (properties, "WhammyBar"), TabBendShape::dip);

    if (version == GpifVersion::seven && has (element, "Whammy"))
    {
        const Curve curve (child (element, "Whammy"));
        setTremoloBar (beat, curve, curve.getTremoloBarShape());
    }

    return result;
}

Note readNote (const Xml& element, GpifVersion version)
{
    constexpr int staccatoBit = 1, heavyAccentBit = 4, accentBit = 8;

    Note result;
    auto& effect = result.event.effect;
    const Properties properties (element);
    readNoteProperties (properties, result.event);

    if (version == GpifVersion::seven)
        result.midiNumber = properties.getNumber ("Midi", "Number");

    // Both can be true, for a note in the middle of a chain of ties.
    result.event.isTieOrigin = isTrue (child (element, "Tie"), "origin");
    result.event.isTied = isTrue (child (element, "Tie"), "destination");

    // The bits combine: 9 is staccato with accent. An absent Accent reads as 0 and clears all
    // three.
    const auto accents = numberIn (element, "Accent");
    effect.staccato = accents & staccatoBit;
    effect.heavyAccent = accents & heavyAccentBit;
    effect.accent = accents & accentBit;
    effect.ghost = textIn (element, "AntiAccent").equalsIgnoreCase ("normal");
    effect.letRing = has (element, "LetRing");
    effect.vibrato = has (element, "Vibrato");

    if (has (element, "Trill"))
    {
        effect.trill = true;
        effect.trillFret = numberIn (element, "Trill");
        effect.trillDuration.value = 32;
    }

    return result;
}

} // namespace zevrin::Gpif
