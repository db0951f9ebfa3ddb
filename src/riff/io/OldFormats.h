#pragma once

#include "riff/model/RiffContext.h"

#include <unordered_map>

namespace zevrin
{

/** Reads version 1, which counts time in steps of the file's grid and makes a slide-out a property of its note. */
class OldFormatConversion
{
public:
    explicit OldFormatConversion (const juce::XmlElement& root);

    TimeSignature getTimeSignature() const noexcept { return timeSignature; }
    int getQuantize() const noexcept { return quantizeIndex; }

    /** A measure had sixteen steps, whatever their length. */
    int getMeasureFactor() const noexcept { return measureFactor; }

    /** In ticks; none if it cannot be stored. */
    std::optional<TickRange> readSpan (const juce::XmlElement& note, NoteKind) const;

    /** Settles the note's legato, and returns the legato note of its slide-out if it has one. */
    NotePtr readLegato (RiffContext&, const juce::XmlElement&, const ToneNotePtr&);

    /** Once the notes are filed: a legato needs its notes to overlap, where they used only to touch. */
    void fixOldLegatoEnds (RiffData&) const;

private:
    static TickRange readSteps (const juce::XmlElement& note);
    double convertOldTicks (int steps) const noexcept;

    TimeSignature timeSignature;
    int quantizeIndex = defaultQuantize;
    int measureFactor = 1;
    int stepsPerWhole = 16;
    bool isTriplet = false;

    std::unordered_map<NotePtr, TickRange> stepsOfNotes;
};

/** Before version 2.1 there were no lanes: turns the bends, vibratos and pedals of notes into points. */
class OldExpression
{
public:
    explicit OldExpression (RiffContext& riffContext) : context (riffContext) {}

    void readOldBendAndVibrato (const juce::XmlElement& note, TickRange span);

    /** False if the element is no sustain-pedal note. */
    bool readSustainPedal (const juce::XmlElement& note);

    /** Once every note has been read. */
    void addPointsTo (RiffData&);

private:
    struct BendStep
    {
        double position; // as a fraction of the note
        int quarterTones;
    };

    struct VibratoSpan
    {
        int percentage;
        TickRange span;
    };

    static float getBendAt (std::span<const BendStep>, double position) noexcept;
    void convertOldBend (std::span<const BendStep>, TickRange span);
    PointList convertOldVibrato();

    RiffContext& context;
    PointList bendPoints, pedalPoints;
    std::vector<VibratoSpan> vibratoSpans;

    // Enough for four strings to bend through the longest riff in 4/4, a point every ten ticks: 196,608 points of three
    // steps or fewer. Only a forged file needs more, and it would otherwise take seconds to load and save.
    int bendStepsLeft = 1 << 18;
};

} // namespace zevrin
