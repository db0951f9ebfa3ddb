/*
 * Turns a riff into an XML tree with a "Riff" root, which the caller owns. createRiffXml first
 * sets the root's attributes from the header and the lane view, then adds the groups of children
 * from the last to the first. Each group is put in front of what is already there, so the calls
 * stand in the reverse of the order in which the document reads. Small writers each build one
 * detached element and hand it back, and the parent takes ownership when it is inserted.
 */
#include "core/app/LocalAppInfo.h"
#include "riff/io/RiffFile.h"

#include <ranges>

namespace zevrin
{
namespace
{

using ElementPtr = std::unique_ptr<juce::XmlElement>;

ElementPtr makeElement (const juce::String& tag)
{
    return std::make_unique<juce::XmlElement> (tag);
}

/** Puts an element for each item, in order, in front of the present children. Appending would walk the whole list. */
void prependEach (juce::XmlElement& parent, const auto& items, auto&& write)
{
    // Going backwards while inserting in front restores the order: a, b, c are inserted as c, b, a
    // and read as a, b, c. The parent deletes its children, hence the release.
    for (const auto& item : std::views::reverse (items))
        parent.prependChildElement (write (item).release());
}

void writeSpan (juce::XmlElement& element, int begin, int end)
{
    element.setAttribute ("Begin", begin);
    element.setAttribute ("End", end);
}

/** The texts that note after note repeats. Strings share their characters, so each is on the heap only once. */
struct NoteTexts
{
    NoteTexts()
    {
        // The text of each number sits at the index equal to that number, which number() relies
        // on.
        for (int value = 0; value < 128; ++value)
            dataBytes.add (juce::String (value));
    }

    juce::String number (int value) const
    {
        // Negative values and those from 128 up are not in the table and get a string of their
        // own, so a value out of range is still written as it is.
        return juce::isPositiveAndBelow (value, dataBytes.size()) ? dataBytes[value] : juce::String (value);
    }

    juce::StringArray dataBytes;
    // Looked up by articulation code, so the order of the names must match the codes. An index
    // outside a StringArray gives an empty string.
    const juce::StringArray articulations { ArticulationCodes.data(), RiffArticulation::count };
    const juce::StringArray legatoKinds { LegatoKindNames.data(), int { LegatoKindNames.size() } };
    const juce::String yes = "True", no = "False";
};

ElementPtr writeNoteXml (const NotePtr& note)
{
    // Built by the first call and only read afterwards, so later notes share its strings.
    static const NoteTexts texts;
    auto element = makeElement ("Note");
    const auto* tone = note->asTone();

    // A tone note carries neither mark. The others get FX="1" or Leg="1", which tells them apart
    // once both kinds lie directly under the root.
    if (tone == nullptr)
        element->setAttribute (note->kind == NoteKind::fx ? "FX" : "Leg", 1);

    element->setAttribute ("Velocity", texts.number (note->velocity));

    if (tone != nullptr)
        element->setAttribute ("Off-Velocity", texts.number (tone->offVelocity));

    writeSpan (*element, note->begin, note->end);

    switch (note->kind)
    {
        // Uses the tone pointer unchecked, so asTone must return a note for this kind.
        case NoteKind::tone:
            element->setAttribute ("Articulation", texts.articulations[tone->articulation]);
            element->setAttribute ("Fret", texts.number (tone->fret));
            element->setAttribute ("NoteID", texts.number (tone->getPitch()));
            element->setAttribute ("Legato", texts.legatoKinds[tone->legato]);
            break;

        case NoteKind::fx:
            element->setAttribute ("Articulation", nameAt (FxKindNames, note->getProperty (NoteProperty::fxKind)));
            break;

        case NoteKind::legato:
            element->setAttribute ("LegType", nameAt (LegatoTypeCodes, note->getProperty (NoteProperty::legatoType)));
            break;
    }

    // Capitalised "True" and "False" here, whereas loopMode in the header is written in lower
    // case.
    element->setAttribute ("Muted", note->muted ? texts.yes : texts.no);
    return element;
}

ElementPtr writeChordXml (const ChordBlockPtr& block)
{
    const auto& chord = block->chord;
    auto element = makeElement ("Chord");
    element->setAttribute ("ChordType", nameAt (ChordBasicTypeTags, chord.getSelectors().basicType));
    element->setAttribute ("RootNote", nameAt (NoteNames, chord.getRoot()));
    element->setAttribute ("Extension", nameAt (ChordExtensionNames, chord.getSelectors().extension));
    element->setAttribute ("Alteration", nameAt (ChordAlterationNames, chord.getSelectors().alteration));
    writeSpan (*element, block->begin, block->end);
    element->setAttribute ("BassNote", nameAt (NoteNames, chord.getBass()));

    // These children share the tag "Note" with the notes of the riff but hold only a pitch. Their
    // parent tells which is meant.
    prependEach (*element, chord.getNotes(),
                 [] (int pitch)
                 {
                     auto note = makeElement ("Note");
                     note->setAttribute ("ID", pitch);
                     return note;
                 });

    return element;
}

ElementPtr writePointXml (const PointPtr& point)
{
    auto element = makeElement ("p");
    element->setAttribute ("tick", point->tick);
    element->setAttribute ("value", static_cast<double> (point->value));
    element->setAttribute ("curveType", point->curveType == CurveType::curve ? "curve" : "stair");

    // The shape only matters for a curve, so a stair point goes without these two attributes.
    if (point->curveType == CurveType::curve)
    {
        element->setAttribute ("curvePointTickProp", static_cast<double> (point->shapeX));
        element->setAttribute ("curvePointValueProp", static_cast<double> (point->shapeY));
    }

    return element;
}

void writeHeader (juce::XmlElement& root, const RiffHeader& header)
{
    root.setAttribute ("Author", header.author);
    root.setAttribute ("Category", nameAt (genreNames, header.category));
    root.setAttribute ("Measures", header.measures);
    root.setAttribute ("Time-Signature", header.timeSignature.toString());
    root.setAttribute ("Quantize", nameAt (GridNames, header.quantize));
    root.setAttribute ("Tempo", juce::String (header.tempo));
    root.setAttribute ("Type", nameAt (RiffTypeNames, header.type));
    root.setAttribute ("Rating", header.rating);
    root.setAttribute ("numStr", numRiffStrings);
    root.setAttribute ("Inst", getLocalAppInfo().getProductCode());
    root.setAttribute ("Ver", "2.1");
    root.setAttribute ("PPQBase", ticksPerQuarter);
    root.setAttribute ("loopMode", header.loopMode ? "true" : "false");
    root.setAttribute ("loopStart", header.loopRange.begin);
    root.setAttribute ("loopEnd", header.loopRange.end);
    root.setAttribute ("Key", nameAt (KeyNames, header.key));
}

void writeLaneView (juce::XmlElement& root, const LaneView& view)
{
    // The slot number is part of the attribute name, and a slot whose lane has no tag is skipped
    // without renumbering. If slot 1 has none, the names run ccName-0, ccName-2.
    for (size_t slot = 0; slot < view.shownLanes.size(); ++slot)
    {
        if (const auto tag = getLaneTag (view.shownLanes[slot]); tag.isNotEmpty())
        {
            root.setAttribute ("ccName-" + juce::String (slot), tag);
            root.setAttribute ("ccVisibility-" + juce::String (slot), view.laneVisible[slot] ? 1 : 0);
        }
    }

    // With no valid slot selected, such as -1, the attribute is left out, and the selected lane is
    // not asked for.
    if (juce::isPositiveAndBelow (view.selectedLaneSlot, LaneView::numSlots))
        root.setAttribute ("ccAtTop", getLaneTag (view.getSelectedLane()));
}

} // namespace

std::unique_ptr<juce::XmlElement> createRiffXml (const RiffData& riff)
{
    auto root = makeElement ("Riff");
    writeHeader (*root, riff);
    writeLaneView (*root, riff.laneView);

    // Built from the back: the document reads chords, strings, FX notes, legato notes, lanes.
    for (int lane = Lane::count; --lane >= 0;)
    {
        // A lane without points gets no element at all.
        if (const auto& points = riff.getLane (lane)->getPoints(); ! points.empty())
        {
            root->prependChildElement (makeElement ("cc-" + getLaneTag (lane)).release());
            // The first child is the lane element inserted just above, so the points land inside
            // it.
            prependEach (*root->getFirstChildElement(), points, writePointXml);
        }
    }

    // Legato notes go in before FX notes so that they end up behind them.
    prependEach (*root, riff.getTrack (Row::legato).getNotes(), writeNoteXml);
    prependEach (*root, riff.getTrack (Row::fx).getNotes(), writeNoteXml);

    for (int string = numRiffStrings; --string >= 0;)
    {
        if (const auto& notes = riff.getStringTrack (string).getNotes(); ! notes.empty())
        {
            auto element = makeElement ("String");
            // The ID counts the other way from the index: string 0 gets numRiffStrings and the
            // last string gets 1. Strings without notes are left out, so the ID, not the position,
            // identifies a string.
            element->setAttribute ("ID", numRiffStrings - string);
            prependEach (*element, notes, writeNoteXml);
            root->prependChildElement (element.release());
        }
    }

    // Inserted last, and therefore first in the document.
    prependEach (*root, riff.getChordBlocks(), writeChordXml);
    return root;
}

} // namespace zevrin
