#pragma once

#include "bass-model/Performance.h"

#include <juce_core/juce_core.h>

/** The ways of playing a bass. Each turns a take into what the hands do for it. */
namespace zevrin::bass
{
enum class Hand
{
    fingers,
    pick
};

/** One sample to be played. */
struct Take
{
    StringType string;
    int fret = 0;
    Hand hand = Hand::fingers;
    bool isSoft = false;
    bool isUpstroke = false; ///< or, with fingers, the second finger
    int number = 0;          ///< which of a note's takes, from 0
    double effort = 1.0;     ///< how much further or less far than meant the hand pulls, to keep a tone it hears
    juce::Random& random;

    /** No player does a thing twice alike: `value`, give or take the share `spread`. */
    double about (double value, double spread = 0.1) const
    {
        return value * (1.0 + spread * (2.0 * random.nextDouble() - 1.0));
    }
};

using Technique = Performance (*) (const Take&);

/** The engine skips up to this much of a plucked sample, so the pluck comes after it. */
inline constexpr double leadIn = 0.05;

// The plucking hand
Performance sustain (const Take&);
Performance accent (const Take&);
Performance staccato (const Take&);
Performance palmMute (const Take&);
Performance deadNote (const Take&);
Performance harmonic (const Take&); ///< sounds an octave above the take's fret
Performance slap (const Take&);
Performance pop (const Take&);
Performance deadSlap (const Take&);
Performance deadPop (const Take&);

// The fretting hand
Performance hammerOn (const Take&);
Performance pullOff (const Take&);
Performance tap (const Take&);
Performance slideIn (const Take&);
Performance slideOut (const Take&);
Performance legatoSlideUp (const Take&);
Performance legatoSlideDown (const Take&);
Performance sweepUp (const Take&);
Performance sweepDown (const Take&);
Performance sweepUpAndDown (const Take&);
Performance sweepDownAndUp (const Take&);

// Noises
Performance fretBuzz (const Take&);
Performance fingerNoise (const Take&);
Performance noteRelease (const Take&);
Performance handRelease (const Take&);
Performance shortScratch (const Take&);
Performance longScratch (const Take&);
Performance leftHandSlap (const Take&);
Performance rightHandSlap (const Take&);
Performance stringSlap (const Take&);
Performance bendNoise (const Take&);
} // namespace zevrin::bass
