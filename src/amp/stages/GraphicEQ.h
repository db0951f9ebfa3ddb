#pragma once

#include "amp/stages/QAAmpFilter.h"

namespace zevrin
{

/** Nine sliders and a level: a low shelf, seven peaks from 80 to 5000 Hz and a high shelf. */
class GraphicEQ final : public SwitchableAmpProcessor
{
public:
    GraphicEQ (float lowShelfHertz, float highShelfHertz)
        : bands { { Voicing::lowShelf (lowShelfHertz), Voicing::peak (80), Voicing::peak (150), Voicing::peak (300),
                    Voicing::peak (600), Voicing::peak (900), Voicing::peak (2000), Voicing::peak (5000),
                    Voicing::highShelf (highShelfHertz) } }
    {
        for (auto& band : bands)
            addChildren ({ &band });

        addChildren ({ &level });
    }

    /** Bands count from the lowest; one that does not exist is ignored. */
    void setBandGain (int band, float decibels) noexcept
    {
        if (juce::isPositiveAndBelow (band, bands.size()))
            bands[static_cast<size_t> (band)].setGain (limit (decibels));
    }

    void setLevel (float decibels) noexcept { level.setGainDb (limit (decibels)); }

private:
    static float limit (float decibels) noexcept { return std::clamp (decibels, -12.0f, 12.0f); }

    std::array<QAAmpFilter, 9> bands;
    QAAmpGain level;
};

} // namespace zevrin
