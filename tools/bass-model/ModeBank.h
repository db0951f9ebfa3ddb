#pragma once

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <vector>

namespace zevrin::bass
{
/** One number for each mode of a string, packed so that several are worked on at once. */
class ModeVector
{
public:
    using Lanes = juce::dsp::SIMDRegister<float>;

    explicit ModeVector (size_t numModes) : packs ((numModes + Lanes::size() - 1) / Lanes::size(), Lanes (0.0f)) {}

    void set (size_t mode, double value) { packs[mode / Lanes::size()].set (mode % Lanes::size(), (float) value); }

    void add (const ModeVector& other, float amount) noexcept
    {
        for (size_t i = 0; i < packs.size(); ++i)
            packs[i] += other.packs[i] * amount;
    }

    void clear() noexcept { std::ranges::fill (packs, Lanes (0.0f)); }

    float dot (const ModeVector& other) const noexcept
    {
        Lanes sum (0.0f);
        for (size_t i = 0; i < packs.size(); ++i)
            sum += packs[i] * other.packs[i];
        return sum.sum();
    }

private:
    friend class ModeBank;

    std::vector<Lanes> packs;
};

/** The modes of a string in one plane of motion.

    Each mode is a point that circles the origin and sinks towards it: one coordinate is its displacement, the other
    its velocity divided by its angular frequency. Unlike a two-pole filter, this keeps its level when it is retuned.
*/
class ModeBank
{
public:
    explicit ModeBank (size_t numModes);

    void tune (size_t mode, double hertz, double lossDbPerSecond);

    /** Moves on by one frame. */
    void advance() noexcept;

    void displace (const ModeVector& shape, float amount) noexcept { displacement.add (shape, amount); }
    void push (const ModeVector& shape, float amount) noexcept { velocity.add (shape, amount); }

    float displacementAt (const ModeVector& shape) const noexcept { return displacement.dot (shape); }
    float velocityAt (const ModeVector& shape) const noexcept { return velocity.dot (shape); }

    /** The sum of the modes' squared amplitudes, each weighed. */
    float squaredAmplitudeAt (const ModeVector& weights) const noexcept;

private:
    ModeVector displacement, velocity, cosine, sine;
};
} // namespace zevrin::bass
