#include "bass-model/Recording.h"

#include "bass-model/StringModel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <numeric>
#include <optional>

namespace zevrin::bass
{
namespace
{
using std::numbers::pi;
using Signal = std::vector<float>;

int toFrames (double seconds)
{
    return juce::roundToInt (seconds * sampleRate);
}

/** Rises from 0 to 1 without a corner at either end. */
double smoothStep (double x)
{
    return 0.5 - 0.5 * std::cos (pi * std::clamp (x, 0.0, 1.0));
}

//==============================================================================
/** How a pluck or a strike is spread over time: it builds quickly and tails off. Its values add up to 1. */
Signal pulseOf (const Stroke& stroke)
{
    const auto riseFrames = std::max (0.5, stroke.duration * sampleRate / 4.0);
    Signal pulse ((size_t) (16.0 * riseFrames));
    for (size_t i = 0; i < pulse.size(); ++i)
        pulse[i] = (float) ((double) i * std::exp (-(double) i / riseFrames));

    const auto sum = std::accumulate (pulse.begin(), pulse.end(), 0.0f);
    for (auto& value : pulse)
        value /= sum;
    return pulse;
}

/** The force of something that speeds up and stops on the windings: a ragged sawtooth, and the hiss of skin. */
Signal frictionOf (const Stroke& stroke, double windingGap, juce::Random& random)
{
    constexpr double hiss = 0.35, unevenness = 0.3, forcePerFrame = 0.05;

    Signal friction ((size_t) toFrames (stroke.duration));
    auto phase = 0.0, grip = 1.0, spacing = 1.0;
    for (size_t i = 0; i < friction.size(); ++i)
    {
        const auto pace = std::sin (pi * std::pow ((double) i / (double) friction.size(), stroke.swell));
        phase += pace * stroke.speed / (windingGap * spacing * sampleRate);
        if (phase >= 1.0)
        {
            phase -= 1.0;
            grip = 0.5 + random.nextDouble();
            spacing = 1.0 + unevenness * (random.nextDouble() - 0.5);
        }
        friction[i] = (float) (forcePerFrame * pace * (grip * (phase - 0.5) + hiss * (random.nextDouble() - 0.5)));
    }
    return friction;
}

//==============================================================================
/** Takes a string through a performance, frame by frame. */
class Player
{
public:
    Player (const Performance& performanceToPlay, juce::Random& random)
        : performance (performanceToPlay),
          string (performance.string,
                  performance.fret,
                  lowestFret(),
                  performance.detuneCents,
                  performance.controls.bridgePickupGain)
    {
        for (const auto& stroke : performance.strokes)
        {
            if (stroke.kind == Stroke::Kind::rub)
                drives.push_back (
                    { stroke, toFrames (stroke.time), frictionOf (stroke, performance.string.windingGap, random) });
            else if (stroke.kind == Stroke::Kind::pluck && stroke.pull > 0.0)
                drives.push_back (drawnAndLetGo (stroke));
            else
                drives.push_back ({ stroke, toFrames (stroke.time), pulseOf (stroke) });

            firstFrame = std::min (firstFrame, drives.back().start);
        }

        grip = gripAt (firstFrame / sampleRate);
        string.setGrip (grip);
    }

    /** The pickups' signal, and how many of its frames lie before the start of the sample. */
    std::pair<Signal, int> play()
    {
        const juce::ScopedNoDenormals noDenormals;
        Signal signal;

        for (auto frame = firstFrame, end = toFrames (performance.length); frame < end; ++frame)
            signal.push_back (step (frame));
        return { std::move (signal), -firstFrame };
    }

    /** Plays up to `until`, and returns how many cents the swing stretched the string from `from` on, on average. */
    double strainBetween (double from, double until)
    {
        const juce::ScopedNoDenormals noDenormals;
        auto sum = 0.0;
        auto count = 0;

        for (auto frame = firstFrame, end = toFrames (until); frame < end; ++frame)
        {
            step (frame);
            if (frame >= toFrames (from) && (frame - firstFrame) % framesPerGrip == 0)
            {
                sum += grip.strainCents;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    }

private:
    struct Drive
    {
        Stroke stroke;
        int start;
        Signal amounts;
        Signal held {}; ///< for a pluck that draws the string aside: the share of its pull that the hand holds
        std::optional<StringModel::Contact> contact;
        double contactFret = 0.0; ///< where the hand was when the contact was worked out
    };

    /** The hand meets the string and draws it aside, ever faster as it drags on the skin or the pick's edge, until
        the string slips off as an already held string would. Its compression wave starts as it slips. A pull that
        grows so, as exp (t / tau), leaves a mode that swings slowly for the pull's length the share
        omega tau / sqrt (1 + (omega tau)^2) of the swing it would have had from a long, slow pull: a first-order high
        pass, without the rise in the middle that a pull at an even pace would leave. */
    static Drive drawnAndLetGo (const Stroke& stroke)
    {
        constexpr double timeConstantsPerPull = 2.0;
        const auto drawing = (size_t) std::max (1, toFrames (stroke.pull));
        Drive drive { stroke, toFrames (stroke.time), Signal (drawing), Signal (drawing) };

        const auto atStart = std::exp (-timeConstantsPerPull);
        for (size_t i = 0; i < drawing; ++i)
        {
            const auto share = (double) (i + 1) / (double) drawing;
            drive.held[i] = (float) ((std::exp (timeConstantsPerPull * (share - 1.0)) - atStart) / (1.0 - atStart));
        }

        auto holding = 1.0f;
        for (const auto share : pulseOf (stroke))
        {
            holding = std::max (0.0f, holding - share);
            drive.held.push_back (holding);
            drive.amounts.push_back (share);
        }
        return drive;
    }

    static constexpr int framesPerGrip = 16;
    static constexpr double settlingSeconds = 0.145, centsWorthRetuning = 0.05;

    /** A string that has missed the frets for this long has become too quiet to reach them. */
    static constexpr int framesUntilClear = 4096;

    double lowestFret() const
    {
        auto lowest = performance.fret;
        for (const auto& move : performance.moves)
            lowest = std::min (lowest, move.toFret);
        return lowest;
    }

    StringModel::Grip gripAt (double time) const
    {
        const auto sinceStroke = std::max (0.0, time - performance.strokes.front().time);
        StringModel::Grip next { .fret = performance.fret,
                                 .detuneCents = performance.detuneCents,
                                 .rubCents = performance.rubCents * std::exp (-sinceStroke / settlingSeconds) };

        for (const auto& move : performance.moves)
            next.fret = std::lerp (next.fret, move.toFret, smoothStep ((time - move.time) / move.duration));

        std::ranges::copy_if (performance.dampers, std::back_inserter (next.dampers),
                              [time] (const Damper& damper) { return damper.from <= time && time < damper.until; });
        return next;
    }

    float step (int frame)
    {
        if ((frame - firstFrame) % framesPerGrip == 0)
            updateGrip (frame / sampleRate);

        applyStrokes (frame);
        touchFrets (frame);
        return string.advance();
    }

    void updateGrip (double time)
    {
        // A string that is laid onto the frets takes their shape, which would read as a swing; it goes only as sharp
        // as the stroke's own stretch while it settles.
        auto next = gripAt (time);
        next.strainCents = performance.sinkSeconds == never ? string.stretchCents() : next.rubCents;

        if (next.fret != grip.fret || std::abs (next.strainCents - grip.strainCents) > centsWorthRetuning
            || std::abs (next.rubCents - grip.rubCents) > centsWorthRetuning || next.dampers != grip.dampers)
        {
            grip = std::move (next);
            string.setGrip (grip);
        }

        action = actionAt (time);
    }

    /** How far the string lies from the frets, as a share of the gaps at rest. */
    double actionAt (double time) const
    {
        const auto sunk = [this] (double t) { return std::exp (-std::max (0.0, t) / performance.sinkSeconds); };
        if (time < performance.riseTime)
            return sunk (time);
        return 1.0 - (1.0 - sunk (performance.riseTime)) * sunk (time - performance.riseTime);
    }

    void applyStrokes (int frame)
    {
        for (auto& drive : drives)
        {
            if (! juce::isPositiveAndBelow (frame - drive.start, (int) drive.amounts.size()))
                continue;

            // A rub can last as long as a slide, and the modes it meets change shape as the string gets shorter.
            if (! drive.contact || drive.contactFret != grip.fret)
            {
                drive.contact = string.contactOf (drive.stroke);
                drive.contactFret = grip.fret;
            }

            const auto at = (size_t) (frame - drive.start);
            if (drive.held.empty())
            {
                string.drive (drive.stroke, *drive.contact, drive.amounts[at]);
            }
            else
            {
                string.hold (drive.stroke, *drive.contact, drive.held[at]);
                string.snap (drive.stroke, *drive.contact, drive.amounts[at]);
            }
            lastDisturbed = frame;
        }
    }

    void touchFrets (int frame)
    {
        // Once the hand slides, the frets no longer lie where the model put them, and the note is past its growl.
        const auto mayTouch =
            grip.fret == performance.fret && (action < 1.0f || frame < lastDisturbed + framesUntilClear);

        if (mayTouch && string.collideWithFrets (action))
            lastDisturbed = frame;
    }

    const Performance& performance;
    StringModel string;
    StringModel::Grip grip;
    std::vector<Drive> drives;
    int firstFrame = 0, lastDisturbed = std::numeric_limits<int>::min();
    float action = 1.0f;
};

//==============================================================================
void applyElectronics (Signal& signal, const Performance& performance)
{
    using Coefficients = juce::dsp::IIR::Coefficients<double>;

    for (const auto& coefficients : { Coefficients::makeLowPass (sampleRate, pickupResonanceHertz, pickupResonanceQ),
                                      Coefficients::makeFirstOrderLowPass (sampleRate, performance.controls.toneHertz),
                                      Coefficients::makeHighPass (sampleRate, performance.lowCutHertz) })
    {
        juce::dsp::IIR::Filter<double> filter (coefficients);
        for (auto& value : signal)
            value = (float) filter.processSample (value);
    }
}

double measure (const Signal& signal, Level::Measure kind)
{
    if (kind == Level::Measure::peak)
        return std::abs (std::ranges::max (signal, {}, [] (float value) { return std::abs (value); }));

    const auto window = (size_t) toFrames (0.4);
    auto energy = 0.0, most = 0.0;
    for (size_t i = 0; i < signal.size(); ++i)
    {
        energy += juce::square (signal[i]) - (i < window ? 0.0f : juce::square (signal[i - window]));
        most = std::max (most, energy);
    }
    return std::sqrt (most / (double) window);
}

/** Sets the level, and rounds off the odd spike from a fret as a preamplifier would. */
void applyLevel (Signal& signal, Level level)
{
    constexpr float knee = 0.45f, headroom = 0.35f;

    // The default amp and cabinet lift the peak of a slap by 7 dB, and that must still fit under full scale.
    constexpr float roomForTheAmp = 0.53f;

    // Silence has no level to set.
    const auto measured = signal.empty() ? 0.0 : measure (signal, level.measure);
    if (measured <= 0.0)
        return;

    const auto gain = (float) (juce::Decibels::decibelsToGain (level.decibels) / measured);
    for (auto& value : signal)
    {
        value *= gain;
        if (const auto excess = std::abs (value) - knee; excess > 0.0f)
            value = std::copysign (knee + headroom * std::tanh (excess / headroom), value);

        value *= roomForTheAmp;
    }
}

template <typename Iterator>
void fade (Iterator fromSilence, double seconds)
{
    for (auto i = 0, frames = toFrames (seconds); i < frames; ++i)
        *fromSilence++ *= (float) smoothStep ((double) i / frames);
}
} // namespace

std::vector<float> record (const Performance& performance, juce::Random& random)
{
    // A player tunes a string while its note rings, in the second after the attack, when the swing still stretches it
    // a little; at rest it lies that much flat. The rehearsal draws the same numbers as the take.
    constexpr double tunedFrom = 0.35, tunedUntil = 1.35;
    auto tuned = performance;
    if (performance.length > tunedUntil)
    {
        auto rehearsal = random;
        tuned.detuneCents -= Player (performance, rehearsal).strainBetween (tunedFrom, tunedUntil);
    }

    auto [signal, framesBeforeStart] = Player (tuned, random).play();
    for (const auto& other : performance.alongside)
    {
        const auto [otherSignal, otherFramesBeforeStart] = Player (other, random).play();
        const auto offset = framesBeforeStart - otherFramesBeforeStart;
        for (size_t i = 0; i < otherSignal.size(); ++i)
            if (const auto at = (int) i + offset; juce::isPositiveAndBelow (at, (int) signal.size()))
                signal[(size_t) at] += otherSignal[i];
    }
    applyElectronics (signal, performance);
    signal.erase (signal.begin(), signal.begin() + framesBeforeStart);

    fade (signal.begin(), performance.fadeIn);
    fade (signal.rbegin(), performance.fadeOut);
    applyLevel (signal, performance.level);
    return signal;
}
} // namespace zevrin::bass
