#pragma once

#include "amp/cabinet/ConvolutionProcessor.h"
#include "amp/stages/Gains.h"

namespace zevrin
{

/** One of four speaker cabinets, heard through one of four microphones. Indexes out of range mean the nearest. */
class AmpCabinet final : public AmpProcessor
{
public:
    AmpCabinet();

    /** In the order of cabinetNames. */
    void selectCabinet (int index) noexcept { select (index, microphone); }

    /** In the order of microphoneNames. */
    void selectMicrophone (int index) noexcept { select (cabinet, index); }

private:
    void select (int newCabinet, int newMicrophone) noexcept;

    int cabinet = 0, microphone = 0;
    ConvolutionProcessor convolution;
    QAAmpGain compensation { 0.01f };
};

} // namespace zevrin
