#pragma once

#include <array>
#include <span>

namespace zevrin
{

/** A compressor's output level over its input level, both in decibels: two lines that meet at the threshold, with an
    optional curved knee between them.

    A small immutable value that never allocates, so the audio thread and the editor each build their own.
*/
class CompressorCurve
{
public:
    static constexpr float minimumDb = -60.0f;
    static constexpr float maximumDb = 0.0f;
    static constexpr double tableStepDb = 0.05;
    static constexpr size_t tableSize = 1201;

    struct Point
    {
        float inputDb = 0.0f;
        float outputDb = 0.0f;
    };

    /** One piece of the curve, drawn from the end of the piece before it. */
    struct Element
    {
        enum class Kind
        {
            moveTo,
            lineTo,
            knee ///< a cubic Bezier with both inner control points at `corner`
        };

        Kind kind = Kind::moveTo;
        Point end;
        Point corner {};
    };

    /** `kneeFraction` is the knee's width as a share of the input range; 0 is a hard knee. */
    CompressorCurve (float thresholdDb, float ratio, float kneeFraction) noexcept;

    std::span<const Element> getElements() const noexcept { return std::span (elements).first (numElements); }

    /** Fills entry k with the linear gain for an input of minimumDb + k * tableStepDb. */
    void buildGainTable (std::span<double> gains) const noexcept;

private:
    void append (Element element) noexcept { elements[numElements++] = element; }

    std::array<Element, 4> elements;
    size_t numElements = 0;
};

} // namespace zevrin
