#pragma once

#include "amp/cabinet/ConvolutionProcessor.h"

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

    void finishPendingLoad() { convolution.finishPendingLoad(); }

private:
    void select (int newCabinet, int newMicrophone) noexcept;

    int cabinet = 0, microphone = 0;
    ConvolutionProcessor convolution;
};

} // namespace zevrin
