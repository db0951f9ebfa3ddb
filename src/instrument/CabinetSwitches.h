#pragma once

#include "core/params/QAParameterList.h"

namespace zevrin
{

/** Keeps the solo and mute switches of the cabinet's mixer consistent with one another. Any thread may call. */
class CabinetSwitches
{
public:
    explicit CabinetSwitches (QAParameterList& list) noexcept : parameters (list) {}

    /** Remembers a mute that the user has set, for when the last solo goes off. */
    void rememberMute (int channel) noexcept;

    /** Each follows a change of a channel's switch, or of the master's. */
    void applySolo (bool isMaster);
    void applyMute (bool isMaster);

    bool isChannelActive (int channel) const noexcept { return isSoloed (channel) || ! isMuted (channel); }

private:
    bool isSoloed (int channel) const noexcept { return parameters.isOn (Param::cabMic1Solo + channel); }
    bool isMuted (int channel) const noexcept { return parameters.isOn (Param::cabMic1Mute + channel); }
    bool isAnySoloed() const noexcept;

    void setAll (bool solo, bool mute);
    void store (int index, bool isOn);

    QAParameterList& parameters;
    std::array<std::atomic<bool>, Param::numCabChannels> savedMutes {};
};

} // namespace zevrin
