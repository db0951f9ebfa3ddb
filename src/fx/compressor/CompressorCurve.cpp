/*
 * Builds a compressor's transfer curve in decibels and samples it into a table of gain factors.
 * The constructor lays out the pieces by rising input level: a start point, a line of unchanged
 * level, an optional knee and the compressed line. buildGainTable() then walks inputs and pieces
 * forward together, each piece starting where the previous one ended.
 */
#include "fx/compressor/CompressorCurve.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{
namespace
{

using Point = CompressorCurve::Point;
using Element = CompressorCurve::Element;

double outputOnLine (Point start, Point end, double inputDb)
{
    const auto width = static_cast<double> (end.inputDb - start.inputDb);
    // From (-20, -20) to (0, -15), an input of -10 gives -17.5. A piece without width yields its
    // end, which avoids dividing by zero.
    return width > 0.0 ? start.outputDb + (inputDb - start.inputDb) * (end.outputDb - start.outputDb) / width
                       : end.outputDb;
}

/** The Bezier parameter at which the knee reaches `inputDb`, by Newton's method from a nearby `guess`. */
double solveKnee (Point start, const Element& knee, double inputDb, double guess)
{
    constexpr int maxSteps = 10;
    constexpr double tolerance = 0.001;

    const auto width = static_cast<double> (knee.end.inputDb - start.inputDb);
    // Both inner control points of the cubic lie on the corner, which leaves t^3 + pull * (t -
    // t^2) for the input, scaled to 0..1 across the knee.
    const auto pull = 3.0 * (knee.corner.inputDb - start.inputDb) / width;
    const auto wanted = (inputDb - start.inputDb) / width;
    auto t = guess;

    for (int i = 0; i < maxSteps; ++i)
    {
        const auto step = (t * t * t - pull * (t * t - t) - wanted) / (3.0 * t * t - pull * (2.0 * t - 1.0));
        t -= step;

        // The tolerance is relative to t, so a zero or negative t is never accepted; if no step
        // passes, the guess is returned.
        if (std::abs (step) < tolerance * t)
            return t;
    }

    return guess;
}

double outputOnKnee (Point start, const Element& knee, double t)
{
    const auto rest = 1.0 - t;
    return rest * rest * rest * start.outputDb + 3.0 * rest * t * knee.corner.outputDb + t * t * t * knee.end.outputDb;
}

} // namespace

CompressorCurve::CompressorCurve (float thresholdDb, float ratio, float kneeFraction) noexcept
{
    // At a threshold of -30 and a ratio of 4, an input of -20 comes out at -27.5.
    const auto compressed = [&] (float inputDb) {
        return Point { inputDb, thresholdDb + (inputDb - thresholdDb) / ratio };
    };

    append ({ Element::Kind::moveTo, { minimumDb, minimumDb } });

    if (thresholdDb < maximumDb)
    {
        // A knee that would leave the input range keeps its width and slides back in.
        const auto width = (maximumDb - minimumDb) * kneeFraction;
        // The fraction is a share of the whole input range and must not exceed 1, or the limits
        // would cross. The corner stays at the threshold, where both lines meet, so a knee that
        // has slid still joins them smoothly.
        const auto start = juce::jlimit (minimumDb, maximumDb - width, thresholdDb - width / 2.0f);
        append ({ Element::Kind::lineTo, { start, start } });

        if (width > 0.0f)
            append ({ Element::Kind::knee, compressed (start + width), { thresholdDb, thresholdDb } });
    }

    append ({ Element::Kind::lineTo, compressed (maximumDb) });
}

void CompressorCurve::buildGainTable (std::span<double> gains) const noexcept
{
    // Element 0 only supplies the starting point.
    size_t piece = 1;
    auto kneePosition = 0.001;

    for (size_t k = 0; k < gains.size(); ++k)
    {
        const auto inputDb = minimumDb + static_cast<double> (k) * tableStepDb;

        // The small margin keeps an input that rounding puts just past a joint on the piece that
        // ends there. The last piece also serves whatever lies beyond it.
        while (piece + 1 < numElements && inputDb > elements[piece].end.inputDb + 1.0e-6)
            ++piece;

        const auto start = elements[piece - 1].end;
        const auto& element = elements[piece];
        const auto isKnee = element.kind == Element::Kind::knee;

        // Inputs rise steadily, so the previous solution is a close first guess for the next one.
        if (isKnee)
            kneePosition = solveKnee (start, element, inputDb, kneePosition);

        const auto outputDb =
            isKnee ? outputOnKnee (start, element, kneePosition) : outputOnLine (start, element.end, inputDb);
        // An input of -20 with an output of -27.5 is stored as -7.5 dB, a factor of about 0.42.
        gains[k] = juce::Decibels::decibelsToGain (outputDb - inputDb);
    }
}

} // namespace zevrin
