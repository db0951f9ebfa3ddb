#include "bass-model/Techniques.h"

#include "bass-model/StringModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace zevrin::bass
{
namespace
{
using enum Stroke::Kind;

// Where the values come from. Measured: what a recording or the engine gives as it stands. Fitted: searched for until
// the model's notes came nearest the recordings named, by the measure of `docs/sample-libraries.md` unless said
// otherwise. Set: no recording holds the sound, and the value keeps it within what the tests ask and sounds right.

// Measured: the engine wants a note's peaks near -6 dBFS.
constexpr double noteLoudness = -20.0; // dB at the preamplifier, which puts the peaks near -6
// Measured: a held note rings as long as a real one, which is still 20 to 30 dB below its attack 5 s after the pluck;
// the last second of the sample fades it out. The legato notes' length is set.
constexpr double sustainSeconds = 8.5, sustainFadeSeconds = 1.0, legatoSeconds = 3.0;

// Set: the plain loud note, which every velocity from 64 to 125 plays, is the one held longest, and rings the whole
// 8.5 s. A soft note is seldom held as long, and an accent, which only the top two velocities play, is a hit rather
// than a held note; both ring 5.5 s with the same fade, from 4.5 s on, by when a note has fallen 10 to 27 dB below its
// first half second. The soft sustains and the accents are two thirds of the long samples, and so the three libraries
// stay under 2 GB on disk.
constexpr double shorterRingSeconds = 5.5;

constexpr Level loudness (double belowNotes)
{
    return { Level::Measure::loudness, noteLoudness - belowNotes };
}

constexpr Level peak (double decibels)
{
    return { Level::Measure::peak, decibels };
}

/** Nothing played yet, on the take's string and fret. Set: the sample fades out over its last quarter unless the
    technique says otherwise. */
Performance silence (const Take& take, double length, Level level)
{
    return {
        .string = take.string, .fret = (double) take.fret, .length = length, .fadeOut = 0.25 * length, .level = level
    };
}

//==============================================================================
/** Millimetres. A note that is soon damped spends all its sound bouncing on the frets, sharp, if it is pulled further.
    Set, within the tests' bounds on how sharp a short note may start. */
constexpr double deepestShortPluck = 1.25;

/** How one kind of hand plucks. */
struct Touch
{
    double place, width, duration;
    double up, across, along;
    double rubCents;
    Controls controls;

    /** How many times as far as its own the pluck stretches the string. The compression wave that the release starts,
        heard as a click, grows with the stretch, and the string stretches with the square of the pull. */
    double stretch = 1.0;

    /** Millimetres that the hand means to pull the string at most, wherever the note lies. */
    double deepest = std::numeric_limits<double>::infinity();

    /** Seconds for which the hand draws the string aside before it slips off. */
    double drawing = 0.0;

    /** Pulls the string `factor` times as far as this touch does. */
    void pullFurther (double factor)
    {
        up *= factor;
        stretch *= factor * factor;
    }

    /** For a note that is soon damped: pulls the string `share` as far, and never past that share of the deepest
        short pluck. */
    void pullShort (double share)
    {
        pullFurther (share);
        deepest = share * deepestShortPluck;
    }
};

/** A hand that meets the string and draws it aside over `seconds` before it lets go. */
constexpr Touch drawnOver (Touch touch, double seconds)
{
    touch.drawing = seconds;
    return touch;
}

/** An accent is a touch of its own that pulls deeper than `firm`, and clicks as much more strongly as the deeper pull
    stretches the string. */
constexpr Touch accentOf (const Touch& firm, Touch accent)
{
    accent.along = firm.along * (accent.up / firm.up) * (accent.up / firm.up);
    return accent;
}

// The bridge pickup is turned up for fingers, whose soft pads would otherwise make the notes boom.
// A light finger lets the string slip off a broad pad in about a quarter of a millisecond and starts no compression
// wave; a firm one plucks with the tip, nearer the bridge, pulls a little less far, and moves faster, so the string
// leaves it nearly twice as quickly and starts a strong one; an accent's leaves it faster still. A pick's edge is
// narrow, but held loosely it gives for a moment before the string snaps off.
//
// Released, the string swings through its shape turned end for end and upside down, so near the hand it falls towards
// the frets as steeply as the pull over its distance from the bridge. Where that is steeper than the string rises from
// the hand to the saddle, it knocks on the frets just above the hand, and each knock sends the wave back early, as if
// the note were a fret higher: the note starts sharp until its swing has narrowed. The knocks also give a pluck much of
// its brightness, and a loud note must stay brighter than a soft one, so on a fretted note a firm finger falls only 1.3
// times as steeply as a light one. A firm pick falls only 1.1 times as steeply as a light one: at 1.4 times it would
// start a loud note low on the neck up to a semitone sharp. It plucks nearer the bridge and pulls less far than a light
// pick, so it stretches the string less and its note settles from fewer cents sharp; its narrow edge, quick snap and
// click keep it the brighter.
//
// Each hand meets the string at rest and draws it aside for 6 to 7 ms before it slips off. Drawn so quickly, a low
// partial follows the hand only in part, so the note starts with a push rather than a step, the fundamental of a low
// note is weaker, and the string swings less widely onto the frets: each touch pulls further than it would from where
// it already held the string. A longer draw keeps more of the fundamental and lies nearer the recordings, but starts
// the low notes with more below 35 Hz than the real ones; a shorter one the reverse.
//
// Fitted, the bridge pickup's gain and the four touches, to the ten first sustained notes (E1, C2, F#2, C3, A3, soft
// and loud): their distance, the octaves from 1 to 16 kHz in the first 40 ms of the loud ones, and how many cents their
// partials start sharp; a loud note kept brighter than a soft one at every key. Fitted again with the draw, the touches
// and their draws, to the eighteen sustained notes, with the onsets of every third key from 37 to 73 held within what
// the real notes show and the loud note kept the brighter.
// A light finger or pick meets the string further from the bridge than a firm one, as a relaxed hand rests nearer
// the neck, and pulls a little further so that it still reaches the frets; a light finger lets go over a broader pad
// and more slowly, and a firm finger draws the string a little longer. Fitted so against the eighteen notes, and
// checked on three other draws of the model's chances, each of which came nearer too; the soft notes gained most.
// A firm pick keeps the click it had before the draw and draws no longer than a light one: fitted to 0.57 of that
// click and 7.9 ms, it lay 0.08 dB nearer the recordings, but rang only 1.2 times as bright as a firm finger on the A
// string and kept its top octaves too long.
// With the pickups' resonance at 5.1 kHz the pick plays its bridge pickup at 1.53: at 1.45, where it stood while the
// resonance was at 5.3, its loudest peaks through the default amp came within a decibel of full scale, and its notes
// lay 0.01 dB further from the recordings.
// Set, the tone: the control turned fully up, a first-order low-pass at 12 kHz above the pickups' own, which takes
// 0.5 dB at their resonance and 1.1 dB at 7.7 kHz, the top of the measure's bands. No fit moved it; each was made with
// it there.
// clang-format off
constexpr Controls fingered { 1.565, 12000.0 }, open { 1.53, 12000.0 };

//                                      place   width   duration  up     across along  rub               drawing
constexpr Touch softFinger = drawnOver ({ 0.0950, 0.0428, 0.000427, 0.870, 0.239, 0.000, 3.99, fingered }, 0.0067);
constexpr Touch loudFinger = drawnOver ({ 0.0592, 0.0117, 0.000102, 0.745, 0.242, 0.441, 3.97, fingered }, 0.0074);
constexpr Touch softPick   = drawnOver ({ 0.1018, 0.0140, 0.000700, 0.913, 0.364, 0.035, 4.61, open     }, 0.0070);
constexpr Touch loudPick   = drawnOver ({ 0.0681, 0.0087, 0.000120, 0.862, 0.303, 0.832, 3.70, open     }, 0.0065);

// Set: no recording holds an accent. It is fitted only to stand 0.3 to 1.1 octaves above a plain loud note in the
// centroid of its first 150 ms, and to keep its peaks under full scale.
//                                                   place   width   duration  up     across along  rub
constexpr Touch hardFinger = drawnOver (accentOf (loudFinger, { 0.055,  0.0055, 0.00010,  1.90,  0.70,  {},    4.0, fingered }),
                                        0.006);

// A pick's accent clicks 2.8 times as strongly as a firm pick, not the 6.4 times that its deeper pull would give, or
// its peaks would come within a decibel of full scale.
constexpr Touch hardPick   = drawnOver (           { 0.078,  0.0030, 0.000060, 1.90,  0.85,  2.307, 5.5, open }, 0.006);
// clang-format on

/** A sustained note's touch, before the hand makes up for where the note lies. */
Touch handTouchOf (const Take& take)
{
    if (take.hand == Hand::pick)
        return take.isSoft ? softPick : loudPick;
    return take.isSoft ? softFinger : loudFinger;
}

// A pluck's brightness comes mostly from the frets, and an open string lies higher above them. It is pulled further,
// so that it does not stand out as the dull note in a line, and a firm finger or pick further still, so that the loud
// note stays the brighter. A light touch moves the heavy low E, which also lies higher at the nut, hardly further than
// a fretted note: its light pluck hardly reaches the frets and stays dark, where one on the open A rings nearly as
// bright as a firm one.
// Drawn from rest, the string swings onto the frets less, and an open string, pulled as far as before, rang 13 to 21 dB
// dark above 960 Hz at the open A. The low E, whose loud note is far the brighter anyway, a firm finger pulls hardly
// further than a light one; a firm pick pulls it 2.1 times as far, or its loud note would hardly glide.
// Fitted to the open E (E1) and the open A (A1) of the recordings, and to a loud open note staying the brighter. A
// firm finger pulls the low E 2.1 times as far as on a fret, as a firm pick does: pulled 1.76 times as far, it glided
// 6.9 cents over its first half second where the real one glides 11. A firm finger pulls the open A, D and G 3.4 times
// as far and a firm pick 2.85: pulled 4.0 and 2.98 times, as first fitted with the draw, their loud strokes stood 3.2
// to 3.4 dB above the fretted notes beside them in a line, and a pick's notes rang 4.06 dB louder through the default
// amp than without it; 3.4 and 2.85 lie as near the recordings, within 0.01 dB.
struct OpenPulls
{
    double light, lightOnTheLowest, firm, firmOnTheLowest;
};
constexpr OpenPulls fingerPulls { 3.64, 1.74, 3.4, 2.1 }, pickPulls { 3.07, 1.5, 2.85, 2.1 };

/** How many times further than on a fret the hand pulls the take's string open, lightly or firmly. */
double openPullOf (const Take& take, bool isSoft)
{
    const auto& pulls = take.hand == Hand::pick ? pickPulls : fingerPulls;
    const auto isLowest = take.string.openKey <= strings.front().openKey;
    return isSoft ? (isLowest ? pulls.lightOnTheLowest : pulls.light) : (isLowest ? pulls.firmOnTheLowest : pulls.firm);
}

/** `fret` is where the string is plucked, which a slide may leave for another. */
Touch touchOf (const Take& take, double fret)
{
    auto touch = handTouchOf (take);
    if (fret == 0.0)
        touch.pullFurther (openPullOf (take, take.isSoft));
    return touch;
}

/** An accent's touch. An accent already pulls deep enough to slam the string on the frets; an open string, which lies
    higher above them, it pulls further still, and never less far than a firm stroke pulls it there, or its accent
    would sound duller than the plain loud note on that string. That is as far as the hand goes: high on the neck,
    where a plain stroke digs in to move the short string, an accent does not, or its swing would stretch the string so
    far that it glided 50 cents over its first seconds (the low E at the 21st fret with a pick). Pulled as many times
    further as a firm stroke is there, rather than as far, a pick's accent on the open A came within 0.8 dB of full
    scale through the default amp. */
Touch accentTouchOf (const Take& take)
{
    // Set, as the accents' touches are: the least an accent pulls an open string further.
    constexpr double accentOpenPull = 2.0, pickAccentOpenPull = 2.2;
    const auto isPick = take.hand == Hand::pick;
    auto touch = isPick ? hardPick : hardFinger;

    // The open low B is the heaviest string and lies highest, and its fundamental, 31 Hz, follows the draw least: an
    // accent's pull already throws it on the frets, and pulled twice as far they took so much of its swing that its
    // fundamental fell under a tenth of the note, which then sounded an octave high. It pulls it no further than on a
    // fret.
    const auto isFifthString = take.string.openKey < strings.front().openKey;
    if (take.fret == 0 && ! isFifthString)
    {
        const auto asFarAsAFirmStroke = openPullOf (take, false) * (isPick ? loudPick : loudFinger).up / touch.up;
        touch.pullFurther (std::max (isPick ? pickAccentOpenPull : accentOpenPull, asFarAsAFirmStroke));
    }
    touch.deepest = touch.up;
    return touch;
}

Touch touchOf (const Take& take)
{
    return touchOf (take, take.fret);
}

/** A finger that cannot flick lets the string go no faster than a light one does. */
void releaseUnflicked (Touch& touch, const Take& take)
{
    if (take.hand == Hand::fingers)
        touch.duration = std::max (touch.duration, softFinger.duration);
}

/** Where the hand lies in one of a note's takes, against where it lies in the first. Over four plucks of one note a
    player's hand drifts along the string by a few millimetres, pulls a little further or less far, and holds the
    string a moment longer before it slips off, and lets it go slower or quicker: the third and fourth takes are the
    same strokes as the first two, one nearer the neck and pulled deeper, the other nearer the bridge and lighter. The
    hand that pulls deeper draws the string aside for longer before it slips, the lighter one for less. Where the slip
    falls turns the phases of every partial, and of the lowest notes' fundamentals, whose periods are long beside the
    draw, it is nearly all that differs from pluck to pluck: so the slips lie at least 2.4 ms apart, a tenth of a cycle
    of the low E, rather than fall where the meeting and the draw happen to add up. */
struct Drift
{
    double place, pull, duration;
    double delay;   ///< seconds by which the hand meets the string later than in the first take
    double drawing; ///< how many times as long as in the first take the hand draws the string before it slips
};

// Set, within what a hand varies: a few percent of place and pull, a few milliseconds of time. With a draw of 6.6 ms
// the slips fall 0, 2.4, 4.8 and -2.4 ms from the first take's.
constexpr double slipsApart = 0.0024; // seconds
constexpr Drift drifts[] { { 1.0, 1.0, 1.0, 0.0, 1.0 },
                           { 1.0, 1.0, 1.0, slipsApart, 1.0 },
                           { 0.94, 1.04, 1.12, slipsApart, 1.36 },
                           { 1.06, 0.96, 0.9, 0.0, 0.64 } };
constexpr auto numDrifts = std::size (drifts);

constexpr Drift driftOf (int takeNumber)
{
    return drifts[(size_t) takeNumber % numDrifts];
}

/** How far a time lies from the nearest whole number of periods. */
double offBeat (double seconds, double period)
{
    return std::abs (seconds - period * std::round (seconds / period));
}

/** Seconds by which the string slips off in one of a note's takes later than in the first, for a note of `period`
    seconds drawn for `draw` seconds in the first take. Two slips a whole number of periods apart start the string
    swinging in step, and the two takes then differ only by a few percent of place and pull: high on the neck, where a
    period is as short as the 2.4 ms between the drifts' slips, two of four plucks in a row lay only 6 to 13 dB from
    each other. So each slip moves from where the drifts put it, by as little as it must and by 1.2 ms at most, until
    every two of the four lie at least 2.4 ms, or a fifth of a period, from a whole number of periods apart. */
double slipAfterTheFirst (int takeNumber, double period, double draw)
{
    constexpr double step = 0.0001, shareOfAPeriod = 0.2;
    constexpr int steps = 12;         // of a tenth of a millisecond each, either way
    constexpr double rounding = 1e-9; // seconds, far below any difference that is heard
    static_assert (numDrifts == 4, "the search below moves the three takes after the first");

    std::array<double, numDrifts> nominal {};
    for (size_t take = 0; take < numDrifts; ++take)
        nominal[take] = drifts[take].delay + (drifts[take].drawing - 1.0) * draw;

    const auto wanted = std::min (slipsApart, shareOfAPeriod * period) - rounding;
    const auto leastApart = [&] (const std::array<double, numDrifts>& slips)
    {
        auto least = std::numeric_limits<double>::max();
        for (size_t one = 0; one < slips.size(); ++one)
            for (size_t other = one + 1; other < slips.size(); ++other)
                least = std::min (least, offBeat (slips[one] - slips[other], period));
        return least;
    };

    // The first take stays where it is; the others search a grid of moves, the smallest that does.
    auto best = nominal;
    auto bestApart = leastApart (nominal), bestMoved = 0.0;
    if (bestApart < wanted)
    {
        for (int a = -steps; a <= steps; ++a)
            for (int b = -steps; b <= steps; ++b)
                for (int c = -steps; c <= steps; ++c)
                {
                    auto slips = nominal;
                    slips[1] += a * step;
                    slips[2] += b * step;
                    slips[3] += c * step;
                    const auto least = leastApart (slips);
                    const auto moved =
                        juce::square ((double) a) + juce::square ((double) b) + juce::square ((double) c);
                    if (bestApart < wanted ? least > bestApart + rounding : least >= wanted && moved < bestMoved)
                    {
                        best = slips;
                        bestApart = least;
                        bestMoved = moved;
                    }
                }
    }
    return best[(size_t) takeNumber % numDrifts];
}

void addPluck (Performance& performance, const Take& take, const Touch& touch, double time = leadIn)
{
    // The second finger, or the pick on its way up, meets the string a little further from the bridge. Set: 4 % of the
    // place from pluck to pluck, and a tenth between the two fingers, about a finger's width.
    const auto drift = driftOf (take.number);
    const auto place = take.about (touch.place, 0.04) * (take.isUpstroke ? 1.05 : 0.95) * drift.place;

    // The same force moves a short string less, and the player digs in to make up for it. The power is fitted to the
    // ten first notes and those a semitone or two from them.
    const auto length = placeOfFret (performance.fret);
    const auto give = place * (1.0 - place / length) / (touch.place * (1.0 - touch.place / scaleLength))
                      * std::pow (scaleLength / length, 0.74);

    // The click grows with the square of the pull that the hand gives here, as it does with the touch's own. Set: the
    // release time strays by 15 % from pluck to pluck, the pull by 6 %.
    const auto duration = take.about (touch.duration, 0.15) * drift.duration;
    const auto pull = take.about (std::min (give * touch.up * drift.pull, touch.deepest), 0.06) * take.effort;
    const auto across = give * take.about (touch.across);
    const auto click = touch.stretch * juce::square (pull / touch.up) * take.about (touch.along);
    // The draw's own spread from pluck to pluck is kept small beside the drift's, which sets where the slips fall.
    const auto drawing = touch.drawing > 0.0 ? take.about (touch.drawing * drift.drawing, 0.04) : 0.0;

    performance.controls = touch.controls;
    performance.rubCents = touch.rubCents;

    // The hand meets the string as much before the slip as this take draws it, so that the slips of a note's takes
    // fall where they should apart, whatever each draw's own spread.
    const auto period = 1.0 / hertzOfKey (performance.string.openKey + performance.fret);
    time += touch.drawing + slipAfterTheFirst (take.number, period, touch.drawing) - drawing;
    performance.strokes.push_back ({ .kind = pluck,
                                     .time = time,
                                     .duration = duration,
                                     .pull = drawing,
                                     .place = place,
                                     .width = touch.width,
                                     .up = pull,
                                     .across = across,
                                     .along = click });

    // A pick grates over a few windings before it lets go, as hard as it presses on them. Set.
    constexpr double grateSeconds = 0.005;
    const auto pressure = std::sqrt (touch.stretch) * pull / touch.up;
    if (take.hand == Hand::pick)
        performance.strokes.push_back ({ .kind = rub,
                                         .time = time + drawing - 0.8 * grateSeconds,
                                         .duration = grateSeconds,
                                         .place = place,
                                         .width = touch.width,
                                         .across = 0.1 * touch.across * pressure,
                                         .along = touch.along * pressure,
                                         .speed = take.about (1.2, 0.3) });
}

/** The string meeting the fret under the finger, `depth` millimetres' worth. Set: the knock lands 4 mm wide, 5 % of
    the ringing length from the fret, give or take a hundredth of that length, each up to a fifth harder or softer and
    quicker or slower than the next. */
Stroke fretKnock (const Take& take, double time, double fret, double depth, double duration = 0.0004)
{
    return { .kind = strike,
             .time = time,
             .duration = take.about (duration, 0.2),
             .place = placeOfFret (fret) * take.about (0.95, 0.01),
             .width = 0.004,
             .up = -take.about (depth, 0.2),
             .along = depth };
}

/** The string thrown against the last frets, as the thumb's slap throws it and a popped string snaps back onto them:
    the crack of both. Set: 0.6 mm deep, for a tenth of a millisecond. */
Stroke slapOnTheLastFrets (const Take& take, double time)
{
    return fretKnock (take, time, std::max (take.fret, lastFret - 1), 0.6, 0.0001);
}

/** Several fingers laid on the string without pressing it down, beside the fret that the hand has reached by `from`.
    Set: the fingers lie three tenths of the ringing length from the fret, over two fifths of it, as a hand lies
    beside the fretting finger. */
Damper restingHand (const Performance& performance, double from, double loss)
{
    auto fret = performance.fret;
    for (const auto& move : performance.moves)
        fret = move.time <= from ? move.toFret : fret;

    const auto length = placeOfFret (fret);
    return { .from = from, .place = 0.7 * length, .width = 0.4 * length, .loss = loss };
}

/** A string that has been thrown at the frets gives up much of its swing to them before it rings freely. Set, so that
    a slap's or a pop's rattle on the frets is over within 0.14 s, as the knocks that the model plays die away. */
void addSettling (Performance& performance)
{
    performance.dampers.push_back (restingHand (performance, leadIn, 110.0));
    performance.dampers.back().until = leadIn + 0.14;
}

Performance deadened (Performance performance, double loss, double length, Level level)
{
    // Set: fast enough to leave a cycle or two of the lowest notes, and a few more of the highest, the loss growing as
    // the 0.7th power of the pitch from the open A's.
    const auto hertz = hertzOfKey (performance.string.openKey + performance.fret);
    performance.dampers.push_back (restingHand (performance, 0.0, loss * std::pow (hertz / 55.0, 0.7)));
    performance.length = length;
    performance.fadeOut = 0.25 * length;
    performance.level = level;
    return performance;
}

/** A note that was plucked a while ago and has lost its attack. */
Performance ringing (const Take& take, int fret, double length, Level level)
{
    // Set: no recording holds a note reached without a pluck of its own. A pluck 0.12 s before the sample starts,
    // further from the bridge and let go more slowly than a light finger's, with the tone turned down to 4 kHz, leaves
    // the note its body and none of its attack.
    constexpr Touch earlier { 0.12, 0.012, 0.0007, 0.6, 0.4, 0.0, 3.0, { .toneHertz = 4000.0 } };

    auto performance = silence (take, length, level);
    performance.fret = fret;
    addPluck (performance, take, earlier, -take.about (0.12));
    return performance;
}

/** Drags the finger from fret to fret. The pitch moves in steps, and each fret knocks the string and drains it. */
void addSlide (Performance& performance, const Take& take, int toFret, double time, double duration)
{
    const auto fromFret = (int) (performance.moves.empty() ? performance.fret : performance.moves.back().toFret);
    const auto steps = std::abs (toFret - fromFret);
    const auto direction = toFret > fromFret ? 1 : -1;

    // Set, as every slide is: no recording holds one. The hand starts slowly and arrives slowly; the string takes three
    // fifths of each step to cross to the next fret and knocks on it near the end of the crossing, 0.012 mm deep.
    // The windings rub under the hand, just on the bridge's side of the higher fret, at up to 2 m/s, and a damper 10 mm
    // from the bridge drains the string a little, 40 dB a second, while the hand moves.
    const auto timeOfStep = [&] (int step)
    {
        const auto share = (double) step / steps;
        return time + duration * std::midpoint (share, std::acos (1.0 - 2.0 * share) / juce::MathConstants<double>::pi);
    };

    for (auto step = 0; step < steps; ++step)
    {
        const auto fret = fromFret + direction * (step + 1);
        const auto crossing = 0.6 * (timeOfStep (step + 1) - timeOfStep (step));
        performance.moves.push_back ({ .time = timeOfStep (step), .duration = crossing, .toFret = (double) fret });
        performance.strokes.push_back (fretKnock (take, timeOfStep (step) + 0.8 * crossing, fret, 0.012));
    }

    const auto distance = std::abs (placeOfFret (toFret) - placeOfFret (fromFret));
    const auto nearHand = 0.93 * placeOfFret (std::max (fromFret, toFret));
    performance.strokes.push_back ({ .kind = rub,
                                     .time = time,
                                     .duration = duration,
                                     .place = nearHand,
                                     .width = 0.008,
                                     .across = 0.002,
                                     .along = 0.01,
                                     .speed = std::min (2.0, 1.5 * distance / duration) });
    performance.dampers.push_back (
        { .from = time, .until = time + duration, .place = 0.01, .width = 0.01, .loss = 40.0 });
}

Performance legatoSlide (const Take& take, int fromFret)
{
    // Nothing lies below the nut or past the last fret to come from, so the note there arrives where it is held.
    fromFret = std::clamp (fromFret, 0, lastFret);

    // A fast glide gives each fret only 16 ms. Set.
    auto performance = ringing (take, fromFret, legatoSeconds, loudness (1.0));
    if (fromFret != take.fret)
        addSlide (performance, take, take.fret, 0.0, 0.016);
    return performance;
}

/** A plucked slide through the given frets that ends with the hand letting go. */
Performance sweep (const Take& take, std::initializer_list<int> frets, double secondsEach)
{
    // Set, with the sweeps' frets and speeds below: no recording holds one. The hand starts to slide 60 ms after the
    // pluck, and its fingers settle on the string 80 ms before the last slide ends, draining it 260 dB a second.
    auto performance = silence (take, 1.5, loudness (0.0));
    performance.fret = *frets.begin();
    addPluck (performance, take, touchOf (take, performance.fret));

    auto time = leadIn + 0.06;
    for (const auto fret : std::span (frets).subspan (1))
    {
        const auto duration = take.about (secondsEach);
        addSlide (performance, take, fret, time, duration);
        time += duration;
    }

    performance.dampers.push_back (restingHand (performance, time - 0.08, 260.0));
    return performance;
}

/** Something landing on a string that is kept from ringing. Set, as the slaps of the hands are: no recording holds one.
    Each lands a few percent from where it is aimed. */
Performance blow (const Take& take, Stroke stroke, double loss, Level level)
{
    auto performance = silence (take, 0.25, level);
    stroke.place = take.about (stroke.place, 0.06);
    stroke.up = take.about (stroke.up);
    performance.strokes.push_back (stroke);
    return deadened (performance, loss, performance.length, level);
}

/** A hand dragged along the string over `duration`, catching on each winding, while the flesh keeps the string quiet.
    Set: the hand rubs 4 mm wide, about 0.55 m from the bridge, and its speed strays by 15 % from take to take; the
    flesh drains the string 700 dB a second, and nothing below 150 Hz is kept. */
Performance scratch (const Take& take, double duration, double speed, Level level)
{
    auto performance = silence (take, leadIn + 1.2 * duration + 0.08, level);
    performance.strokes.push_back ({ .kind = rub,
                                     .time = leadIn,
                                     .duration = take.about (duration),
                                     .place = take.about (0.55),
                                     .width = 0.004,
                                     .up = 0.05,
                                     .across = 0.1,
                                     .along = 0.25,
                                     .speed = take.about (speed, 0.15) });
    performance.dampers.push_back (restingHand (performance, 0.0, 700.0));
    performance.lowCutHertz = 150.0;
    performance.fadeOut = 0.04;
    return performance;
}
} // namespace

//==============================================================================
Performance sustain (const Take& take)
{
    auto performance = silence (take, take.isSoft ? shorterRingSeconds : sustainSeconds, loudness (0.0));
    performance.fadeOut = sustainFadeSeconds;
    addPluck (performance, take, touchOf (take));
    return performance;
}

Performance accent (const Take& take)
{
    // Set, as the accents' touches are: a fifth of a decibel above a plain note's loudness.
    auto performance = silence (take, shorterRingSeconds, loudness (-0.2));
    performance.fadeOut = sustainFadeSeconds;
    addPluck (performance, take, accentTouchOf (take));
    return performance;
}

/** The string a fourth above `string`, which lies next to it on the neck, or none. */
const StringType* stringAbove (const StringType& string)
{
    constexpr int fourth = 5;
    const auto above = std::ranges::find (strings, string.openKey + fourth, &StringType::openKey);
    return above == strings.end() ? nullptr : &*above;
}

/** The fretting finger lies across the next string up to keep it quiet. Lifting at `time`, it drags that string `pull`
    millimetres beside the fret and lets it go, and the string rings between there and the bridge until the flesh, still
    close to it, drains it. The highest string has none above it, and an open one no finger on it. */
void addStringAbove (Performance& performance, const Take& take, double time, double pull)
{
    const auto* above = stringAbove (take.string);
    if (above == nullptr || take.fret == 0)
        return;

    // The finger leaves the string a few millimetres from the fret, as quickly as a firm pluck lets go, and its flesh
    // stays a little further along, over a pad's width. Fitted so that, as on the real release and
    // staccato C2, the string above outlasts the note.
    constexpr double liftSeconds = 0.00025, fingerWidth = 0.016, fleshWidth = 0.03, fleshLoss = 200.0;
    constexpr double liftedAt = 0.99, fleshAt = 0.97; ///< shares of the length that rings, from the bridge

    const auto length = placeOfFret (take.fret);
    Performance neighbour { .string = *above, .fret = (double) take.fret, .length = performance.length };
    neighbour.controls = performance.controls;
    neighbour.strokes.push_back ({ .kind = pluck,
                                   .time = time,
                                   .duration = take.about (liftSeconds, 0.2),
                                   .place = liftedAt * length,
                                   .width = fingerWidth,
                                   .up = take.about (pull, 0.2) });
    neighbour.dampers.push_back ({ .from = time, .place = fleshAt * length, .width = fleshWidth, .loss = fleshLoss });
    performance.alongside.push_back (std::move (neighbour));
}

Performance staccato (const Take& take)
{
    // The fretting finger eases at once, the hand mutes, and then the finger lifts off the string above.
    // Set, as the deepest short pluck is: the pluck is gentle, since a firmer one bounces the note off the frets 10 to
    // 15 cents sharp, and it stretches the windings three tenths as far.
    auto touch = touchOf (take);
    touch.pullShort (0.85);
    touch.rubCents *= 0.3;

    // Set, the sample's length and level, which no fit chose (the measure of a staccato note takes each stretch
    // against its first): 0.6 s, so that the low E, which lasts 0.51 s from its onset, dies in the last quarter's fade
    // rather than being cut off by it; and its loudest 0.4 s 2 dB below a plain note's.
    auto performance = silence (take, 0.6, loudness (2.0));
    addPluck (performance, take, touch);

    // Skin is stiffer than it is sticky at a high note's frequency, and the muting hand takes more from it in each
    // second: the real staccato notes last 0.4 to 0.5 s on the low E, 0.35 to 0.4 around C2 and F#2, and 0.17 at F#3
    // and C4 (each down to 40 dB below its loudest 10 ms). Fitted to those five: the hand arrives after 0.11 s, and
    // drains the note by 125 dB a second at C2, as the 1.4th power of its pitch.
    constexpr double mutedAfter = 0.11, mutingLoss = 125.0, mutingPower = 1.4;
    const auto hertz = hertzOfKey (take.string.openKey + take.fret);
    const auto muted = leadIn + take.about (mutedAfter, 0.05);

    // Fitted to the real staccato C2, from which the note lay 6.2 to 6.5 dB while the eased finger drained it 32 dB a
    // second and no string above rang: the eased finger drains it 80 dB a second, and lifts off the string above a
    // tenth of a second after the hand mutes. Its drag, less than a lifting finger's, is set. An open string has no
    // fretting finger to ease and rings on until the hand mutes it: drained from the pluck as a fretted one is, the
    // open E lay 14.5 dB from the real staccato there, now 11.2, and lasted 0.46 s where the real one lasts 0.49.
    performance.dampers = { restingHand (performance, muted,
                                         mutingLoss * std::pow (hertz / hertzOfKey (48), mutingPower)) };
    if (take.fret > 0)
        performance.dampers.push_back (restingHand (performance, leadIn, 80.0));
    constexpr double liftAfterMuting = 0.1, dragOfAnEasedFinger = 0.03;
    addStringAbove (performance, take, muted + liftAfterMuting, dragOfAnEasedFinger);
    return performance;
}

// Set, the palm mute, the dead notes, the harmonics, the slap and the tap: no recording holds them.
Performance palmMute (const Take& take)
{
    auto touch = touchOf (take);
    touch.pullShort (0.8);
    touch.place += take.isSoft ? 0.05 : 0.01;

    // A hand that rests at the bridge cannot flick a finger.
    releaseUnflicked (touch, take);
    touch.duration *= take.isSoft ? 2.0 : 1.0;

    auto performance = silence (take, 0.7, loudness (3.0));
    addPluck (performance, take, touch);
    performance.controls.toneHertz *= 0.5;

    // The edge of the hand lies just inside the saddle, where high modes move much and low ones little. It rests
    // there wherever the other hand frets the note.
    performance.dampers = {
        { .from = 0.0, .place = 0.04 * scaleLength, .width = 0.025, .loss = take.about (take.isSoft ? 1100.0 : 800.0) },
        restingHand (performance, 0.0, take.isSoft ? 90.0 : 65.0)
    };
    return performance;
}

Performance deadNote (const Take& take)
{
    // Plucked hard enough to clack against the frets, by a finger that digs in with its pad and cannot flick.
    auto touch = touchOf (take);
    touch.pullFurther (2.2);
    releaseUnflicked (touch, take);

    auto performance = silence (take, 0.25, {});
    addPluck (performance, take, touch);
    return deadened (performance, 1000.0, performance.length, peak (-6.0));
}

Performance harmonic (const Take& take)
{
    const auto ratio = std::exp2 (take.fret / 12.0 + 1.0);
    const auto partial = juce::roundToInt (ratio);

    // Every harmonic rings on an open string, whichever fret it is named after, so each is plucked alike.
    auto touch = handTouchOf (take);
    touch.place = 0.06;
    touch.pullFurther (0.3);
    touch.across *= 0.2;
    touch.rubCents = 0.0;
    touch.duration *= 0.7;

    auto performance = silence (take, 4.0, loudness (1.0));
    performance.fret = 0.0;
    performance.lowCutHertz = 0.5 * ratio * hertzOfKey (take.string.openKey);
    addPluck (performance, take, touch);

    // A finger on the node drains every mode that moves there. The string is tuned so that the rest suit the key.
    performance.dampers.push_back (
        { .from = 0.0, .until = leadIn + 0.12, .place = scaleLength / partial, .width = 0.002, .loss = 5000.0 });
    performance.detuneCents = 1200.0 * std::log2 (ratio / StringModel::partialRatio (take.string, 0.0, partial));
    return performance;
}

Performance slap (const Take& take)
{
    // The thumb throws the string against the last frets, and moves towards the bridge as the string gets short.
    auto performance = silence (take, 2.4, loudness (0.0));
    const auto place = take.about (std::min (0.225, 0.55 * placeOfFret (take.fret)), 0.04);
    performance.strokes.push_back ({ .kind = strike,
                                     .time = leadIn,
                                     .duration = take.about (0.0006),
                                     .place = place,
                                     .width = 0.01,
                                     .up = -take.about (4.0, 0.08),
                                     .across = 0.9,
                                     .along = 1.8 });
    performance.strokes.push_back (slapOnTheLastFrets (take, leadIn + 0.0008));
    performance.rubCents = 3.0;
    performance.controls = open; // the bridge pickup up, as for a pick, for the crack

    addSettling (performance);
    return performance;
}

Performance pop (const Take& take)
{
    // Hooked under the string, the finger pulls it this far wherever it lies. Any further, and the string bounces on
    // the frets for so long that the note starts audibly sharp.
    // Set: no recording holds a pop.
    constexpr double hookedPull = 2.3;
    constexpr Touch hookedFinger { 0.15, 0.006, 0.0002, hookedPull, 0.9, 1.5, 4.0, {}, 1.0, hookedPull };

    auto performance = silence (take, 2.2, loudness (2.0));
    addPluck (performance, take, hookedFinger);

    // Let go, the string snaps back through its rest and slaps the last frets a quarter of a period later, as the
    // thumb throws it there in a slap: that slap is the pop's snap. Without it a pop high on the neck, where the string
    // lies far above the frets under the finger, rang 10 to 20 dB darker above 1 kHz than a plain pluck of the same
    // note. The pop is a decibel and a half quieter than before it snapped, which keeps its peaks as far under full
    // scale through the default amp.
    const auto release = performance.strokes.back().time + performance.strokes.back().duration;
    const auto quarterPeriod = 0.25 / hertzOfKey (take.string.openKey + take.fret);
    performance.strokes.push_back (slapOnTheLastFrets (take, release + quarterPeriod));
    addSettling (performance);
    return performance;
}

// Set, the dead slap and the dead pop, as the slap and the pop are.
Performance deadSlap (const Take& take)
{
    return deadened (slap (take), 950.0, 0.25, peak (-5.0));
}

Performance deadPop (const Take& take)
{
    return deadened (pop (take), 950.0, 0.25, peak (-5.0));
}

//==============================================================================
// Set, the hammer-on, the pull-off and the slides: no recording holds them. Each that rings stays in tune and
// near the plain note's loudness, as the tests ask of the samples that ring.
Performance hammerOn (const Take& take)
{
    // The finger lands on the fret 3 ms before the onset, knocking the string 0.09 mm deep.
    auto performance = ringing (take, take.fret, legatoSeconds, loudness (2.0));
    performance.strokes.push_back (fretKnock (take, leadIn - 0.003, take.fret, 0.09, 0.0007));
    performance.fadeIn = 0.03;
    return performance;
}

Performance pullOff (const Take& take)
{
    // The finger that leaves drags the string sideways, from two frets above, 6 ms before the onset.
    auto performance = ringing (take, take.fret, legatoSeconds, loudness (2.5));
    performance.strokes.push_back ({ .kind = pluck,
                                     .time = leadIn - 0.006,
                                     .duration = take.about (0.0014),
                                     .place = placeOfFret (take.fret + 2),
                                     .width = 0.012,
                                     .across = take.about (0.45) });
    performance.fadeIn = 0.03;
    return performance;
}

Performance tap (const Take& take)
{
    // All the energy comes from the string being slammed onto the fret.
    auto performance = silence (take, legatoSeconds, loudness (1.5));
    performance.strokes = { { .kind = pluck,
                              .time = leadIn,
                              .duration = take.about (0.0018),
                              .place = placeOfFret (take.fret) * take.about (0.86, 0.02),
                              .width = 0.012,
                              .up = 0.6,
                              .across = 0.15 },
                            fretKnock (take, leadIn + 0.001, take.fret, 0.05) };
    performance.controls.toneHertz = 6000.0;
    return performance;
}

Performance slideIn (const Take& take)
{
    // The hand slides in from up to four frets below, and from the open string only onto the first fret. An open
    // string has nothing below it to slide in from, and is plucked where it lies. The slide starts 35 ms after the
    // pluck and takes 30 ms and 25 ms more for each fret.
    constexpr int furthestSlideIn = 4;
    const auto frets = take.fret == 0 ? 0 : std::clamp (take.fret - 1, 1, furthestSlideIn);

    auto performance = silence (take, legatoSeconds, loudness (-1.0));
    performance.fret = take.fret - frets;
    addPluck (performance, take, touchOf (take, performance.fret));
    if (frets > 0)
        addSlide (performance, take, take.fret, leadIn + 0.035, take.about (0.03 + 0.025 * frets));
    return performance;
}

Performance slideOut (const Take& take)
{
    // The hand slides down up to ten frets, never onto the open string, in 0.14 s and 30 ms more for each fret, and
    // its fingers settle on the string as it goes: lightly, 60 dB a second, from two fifths of that time, and firmly,
    // 240, once it is over.
    const auto toFret = std::max (1, take.fret - 10);
    const auto duration = 0.14 + 0.03 * (take.fret - toFret);

    auto performance = ringing (take, take.fret, 0.9, loudness (3.0));
    addSlide (performance, take, toFret, 0.02, duration);
    performance.dampers.push_back (restingHand (performance, 0.4 * duration, 60.0));
    performance.dampers.push_back (restingHand (performance, duration, 240.0));
    return performance;
}

Performance legatoSlideUp (const Take& take)
{
    return legatoSlide (take, take.fret - 1);
}

Performance legatoSlideDown (const Take& take)
{
    return legatoSlide (take, take.fret + 1);
}

Performance sweepUp (const Take& take)
{
    return sweep (take, { 2, 17 }, 0.6);
}

Performance sweepDown (const Take& take)
{
    return sweep (take, { 15, 1 }, 0.65);
}

Performance sweepUpAndDown (const Take& take)
{
    return sweep (take, { 3, 16, 1 }, 0.42);
}

Performance sweepDownAndUp (const Take& take)
{
    return sweep (take, { 14, 2, 15 }, 0.42);
}

//==============================================================================
Performance fretBuzz (const Take& take)
{
    // Only the rattle is kept, since the engine lays it over the note. An open string lies too high to buzz for long
    // and the last frets have too few above them, so those notes are played on another fret and retuned.
    // Set, so that every note buzzes: no recording holds a buzz. The string lies at 0.45 of its height at the saddle
    // and sinks onto the frets with a time constant of 0.3 s, and only what lies above 2.2 kHz is kept.
    const auto fret = std::clamp (take.fret, 1, lastFret - 8);

    auto performance = ringing (take, fret, 1.2, loudness (13.0));
    performance.detuneCents = centsPerSemitone * (take.fret - fret);
    performance.string.saddle *= 0.45;
    performance.sinkSeconds = 0.3;
    performance.lowCutHertz = 2200.0;
    performance.controls = open;
    performance.fadeOut = 0.9;
    return performance;
}

/** A fingertip brushing a string and touching a fret. Set: no recording holds one. */
Performance fingerNoise (const Take& take)
{
    auto performance = silence (take, 0.12, {});
    performance.strokes = { fretKnock (take, 0.006, take.fret, 0.03),
                            { .kind = rub,
                              .time = 0.0,
                              .duration = take.about (0.04, 0.3),
                              .place = take.about (0.55),
                              .width = 0.006,
                              .across = 0.02,
                              .along = 0.05,
                              .speed = take.about (0.7, 0.3) } };
    performance.lowCutHertz = 120.0;
    return deadened (performance, 1200.0, performance.length, peak (-30.0));
}

Performance noteRelease (const Take& take)
{
    // As the finger lifts, the string chatters on the fret for a moment and dies under the skin, which holds a high
    // note's short waves less firmly than a low one's; the finger plucks the string above as it goes. The real
    // releases are a dull "thup", strongest from 120 to 960 Hz, whose loudest 10 ms lie 8.5 to 14 dB below those of a
    // loud note at the same pitch, and which last 0.14 to 0.3 s down to 40 dB below that.
    // Fitted to the five real releases (C2, and E1, F#2, F#3 and C4): the skin drains the note by 330 dB a second at
    // C2, as the power -0.75 of its pitch, and the sound is as loud as theirs once the engine has halved it: its peak,
    // which the chatter at the lift sets, lies 10.5 dB below full scale.
    constexpr double length = 0.32, skinLoss = 330.0, skinPower = -0.75;
    const auto hertz = hertzOfKey (take.string.openKey + take.fret);

    auto performance = ringing (take, take.fret, length, peak (-10.5));
    // Once the finger has left the string, 60 ms on, its skin only brushes it, and takes six tenths as much: the real
    // releases high on the neck ring on faintly at their own pitch, 27 to 38 dB below their start, where a note still
    // drained as hard rang 4 dB fainter.
    constexpr double liftSeconds = 0.008, liftedAfter = 0.06, layingDownSeconds = 0.024, brushingShare = 0.6;
    const auto skin = skinLoss * std::pow (hertz / hertzOfKey (48), skinPower);
    performance.dampers.push_back (restingHand (performance, 0.0, skin));
    if (take.fret != 0)
    {
        performance.dampers.back().until = liftedAfter;
        performance.dampers.push_back (restingHand (performance, liftedAfter, brushingShare * skin));
    }
    // As the finger eases, the string sinks onto the fret and chatters there; once the finger has left it, it rises
    // off the frets again and rings on faintly under the skin. Fitted to the five: it sinks and rises with a
    // time constant of 8 ms, so that the chatter is over within the first 60 ms, where the real releases high on the
    // neck have fallen 26 to 35 dB and then ring on faintly. Sinking over 24 ms and never rising, it chattered evenly
    // for a tenth of a second; sinking over 4 to 6 ms and never rising, it lay as near the real releases but rang on
    // 6 dB too faintly, and rising after 30 ms it rang too long and bright. An open string has no finger to lift off a
    // fret, and the hand that ends it lays it down over 24 ms for good. Set beside the real release at C2, whose
    // chatter keeps its top: nothing below 110 Hz is kept. The length lets the note ring on to 0.3 s, as the real one
    // at F#2 does, and the lifting finger drags the string above a tenth of a millimetre, with which the release lies
    // nearer the real C2 than without the string above.
    performance.controls.toneHertz = 11000.0; // the chatter is bright, whatever the note has lost
    performance.sinkSeconds = take.fret == 0 ? layingDownSeconds : liftSeconds;
    performance.riseTime = take.fret == 0 ? never : liftedAfter;
    performance.lowCutHertz = 110.0;
    performance.fadeIn = 0.006;

    constexpr double dragOfALiftingFinger = 0.1;
    addStringAbove (performance, take, 0.0, dragOfALiftingFinger);
    return performance;
}

Performance handRelease (const Take& take)
{
    // The fretting hand leaves the strings: its skin slides off the windings, and the flesh drains what that stirs.
    // It lands on no string, so it gives no thud; the engine lays it over a note let go, 25 dB or more below the
    // note's attack, where the release itself is heard.
    // Set: no recording holds the hand alone. Its level keeps it that far below a loud note's attack, and nothing of it
    // lies below 120 Hz, as the test of a note let go asks.
    auto performance = silence (take, 0.25, {});
    performance.strokes.push_back ({ .kind = rub,
                                     .time = leadIn,
                                     .duration = take.about (0.07, 0.3),
                                     .place = 0.52,
                                     .width = 0.008,
                                     .across = 0.006,
                                     .along = 0.012,
                                     .speed = take.about (0.5, 0.3) });
    return deadened (performance, 900.0, performance.length, peak (-38.0));
}

// Set: no recording holds a short scratch.
Performance shortScratch (const Take& take)
{
    return scratch (take, 0.13, 1.5, peak (-14.0));
}

// Fitted to the real scrape: its length and how late the hand is fastest. Its speed and level are set.
Performance longScratch (const Take& take)
{
    // The hand speeds up along the string, fastest late in the scratch, and leaves it abruptly.
    constexpr double fastestAtNearlyThreeQuarters = 2.2;
    auto performance = scratch (take, 0.42, 2.2, peak (-13.0));
    performance.strokes.front().swell = fastestAtNearlyThreeQuarters;
    return performance;
}

// Set, the slaps of the hands on the strings: no recording holds them. The fretting hand's fingers land flat,
// 40 mm wide, half a metre from the bridge; the knuckles and a fingertip land harder and narrower, a quarter of a
// metre from it, and start a click. The resting hand drains each at once.
Performance leftHandSlap (const Take& take)
{
    const Stroke fingers { .kind = strike, .time = leadIn, .duration = 0.002, .place = 0.5, .width = 0.04, .up = -3.0 };
    return blow (take, fingers, 1500.0, peak (-7.0));
}

Performance rightHandSlap (const Take& take)
{
    const Stroke knuckles {
        .kind = strike, .time = leadIn, .duration = 0.0005, .place = 0.25, .width = 0.01, .up = -4.5, .along = 1.5
    };
    return blow (take, knuckles, 1900.0, peak (-6.0));
}

Performance stringSlap (const Take& take)
{
    const Stroke fingertip {
        .kind = strike, .time = leadIn, .duration = 0.0012, .place = 0.26, .width = 0.015, .up = -4.0, .along = 0.5
    };
    return blow (take, fingertip, 1400.0, peak (-11.0));
}

Performance bendNoise (const Take& take)
{
    // The windings creep over the fret one at a time. Set: no recording holds one.
    return scratch (take, 0.14, 0.12, peak (-28.0));
}
} // namespace zevrin::bass
