#include "amp/cabinet/AmpCabinet.h"

#include "resources/ImpulseResponses.h"

namespace zevrin
{

namespace
{
using namespace Resources;

constexpr int numCabinets = 4, numMicrophones = 4;

// The generator of the responses shapes each one for its level here, and has a copy of these figures.
constexpr ConvolutionProcessor::Response responses[numCabinets][numMicrophones] {
    { { B15LC6572_wav, 18 }, { B15LC64212_wav, 14 }, { B15LC6872_wav, 13 }, { B15LC64142_wav, 11 } },
    { { BA500LC05572_wav, 15 }, { BA500LC054212_wav, 11 }, { BA500LC05872_wav, 12 }, { BA500LC054142_wav, 7 } },
    { { SVT410HLC0572_wav, 17 }, { SVT410HLC04212_wav, 15 }, { SVT410HLC0872_wav, 14 }, { SVT410HLC04142_wav, 11 } },
    { { SVT810ELC0_6572_wav, 12 }, { SVT810ELC0_64212_wav, 7 }, { SVT810ELC0872_wav, 10 }, { SVT810ELC04142_wav, 7 } }
};
} // namespace

AmpCabinet::AmpCabinet() : convolution (responses[0][0])
{
    addChildren ({ &convolution });
}

void AmpCabinet::select (int newCabinet, int newMicrophone) noexcept
{
    cabinet = std::clamp (newCabinet, 0, numCabinets - 1);
    microphone = std::clamp (newMicrophone, 0, numMicrophones - 1);
    convolution.loadImpulseResponse (responses[cabinet][microphone]);
}

} // namespace zevrin
