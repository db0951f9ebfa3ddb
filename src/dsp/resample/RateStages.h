#pragma once

#include "dsp/filters/Butterworth.h"

namespace zevrin
{

/** One stage of sample-rate conversion by a fixed ratio. It is driven by its output: ask how much input the wanted
    output takes, then give it exactly that.
*/
class SRC
{
public:
    virtual ~SRC() = default;

    /** Depends on what has been processed so far, and may be 0. */
    virtual size_t inputSamplesFor (size_t numOutputSamples) const noexcept = 0;

    virtual void process (const Block& input, const Block& output) noexcept = 0;

    /** Forgets what has been processed so far, as a new stage would have. */
    virtual void reset() noexcept = 0;
};

/** Doubles the rate with a polyphase half-band filter: two chains of all-passes, which take turns at the output. */
class TwoXInterpolator final : public SRC
{
public:
    size_t inputSamplesFor (size_t numOutputSamples) const noexcept override;
    void process (const Block& input, const Block& output) noexcept override;
    void reset() noexcept override;

private:
    struct AllPass
    {
        float process (float coefficient, float x) noexcept;

        float x1 = 0.0f, y1 = 0.0f;
    };

    struct Channel
    {
        float runBranch (size_t branch, float x) noexcept;

        std::array<std::array<AllPass, 2>, 2> branches;
        float held = 0.0f;
    };

    std::array<Channel, maxBlockChannels> channels;
    bool pending = false; // the second sample of the last pair has yet to go out
};

/** Converts by 2/3: up by two, through a low-pass at 18 kHz, and down by three. */
class PolyphaseDecimator final : public SRC
{
public:
    explicit PolyphaseDecimator (int inputRate);

    size_t inputSamplesFor (size_t numOutputSamples) const noexcept override;
    void process (const Block& input, const Block& output) noexcept override;
    void reset() noexcept override;

private:
    static constexpr size_t up = 2, down = 3;

    void pushFrame (const Block& input, size_t index) noexcept;

    LowPassFilter antiAlias;
    std::array<float, maxBlockChannels> previousInput {};
    std::array<std::array<float, up>, maxBlockChannels> upsampled {}; // what the last input became
    size_t phase = 0;
};

} // namespace zevrin
