#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace zevrin
{

/** A function tabulated on an even grid and read with linear interpolation. */
class InterpolatedTable
{
public:
    /** Entry k stands for the input `firstInput + k * inputStep`. The owner fills the entries, at least two. */
    InterpolatedTable (double firstInput, double inputStep, size_t numEntries)
        : values (numEntries),
          x0 (firstInput),
          inverseStep (1.0 / inputStep)
    {
    }

    std::span<double> getValues() noexcept { return values; }

    /** Beyond either end of the grid the outermost segment goes on. */
    double getValue (double x) const noexcept
    {
        const auto position = positionOf (x);
        const auto segment = position >= 1.0 ? std::min (std::floor (position), lastPosition() - 1.0) : 0.0;
        const auto index = static_cast<size_t> (segment);

        return values[index] + (position - segment) * (values[index + 1] - values[index]);
    }

    /** As getValue(), but holds the last entry above the grid. */
    double getValueClamped (double x) const noexcept
    {
        return positionOf (x) >= lastPosition() ? values.back() : getValue (x);
    }

private:
    double positionOf (double x) const noexcept { return (x - x0) * inverseStep; }
    double lastPosition() const noexcept { return static_cast<double> (values.size() - 1); }

    std::vector<double> values;
    double x0, inverseStep;
};

} // namespace zevrin
