/*
 * Settles the switches after one of them has changed: applySolo() derives the mutes from the
 * solos, and applyMute() the solos from the mutes. While a channel is soloed the mutes are
 * overwritten, so savedMutes keeps those to go back to.
 */
#include "instrument/CabinetSwitches.h"

namespace zevrin
{

void CabinetSwitches::rememberMute (int channel) noexcept
{
    savedMutes[static_cast<size_t> (channel)] = isMuted (channel);
}

void CabinetSwitches::applySolo (bool isMaster)
{
    if (isMaster)
        return setAll (parameters.isOn (Param::cabMasterSolo), false);

    for (int channel = 0; const auto& savedMute : savedMutes)
    {
        // With only channel 1 soloed, all others are muted; with no solo left, each gets its saved
        // mute back.
        store (Param::cabMic1Mute + channel, isAnySoloed() ? ! isSoloed (channel) : savedMute.load());
        ++channel;
    }
}

void CabinetSwitches::applyMute (bool isMaster)
{
    if (isMaster)
        return setAll (false, parameters.isOn (Param::cabMasterMute));

    // During a solo, muting a channel ends its solo and unmuting it begins one. Without any solo,
    // mutes stand alone.
    if (isAnySoloed())
        for (int channel = 0; channel < Param::numCabChannels; ++channel)
            store (Param::cabMic1Solo + channel, ! isMuted (channel));
}

bool CabinetSwitches::isAnySoloed() const noexcept
{
    for (int channel = 0; channel < Param::numCabChannels; ++channel)
        if (isSoloed (channel))
            return true;

    return false;
}

void CabinetSwitches::setAll (bool solo, bool mute)
{
    // The master's switches follow the four channels' in the table.
    for (int channel = 0; channel <= Param::numCabChannels; ++channel)
    {
        store (Param::cabMic1Solo + channel, solo);
        store (Param::cabMic1Mute + channel, mute);
    }

    // Otherwise the end of a later solo would bring back mutes from before the master's change.
    std::fill (savedMutes.begin(), savedMutes.end(), mute);
}

void CabinetSwitches::store (int index, bool isOn)
{
    auto& param = parameters.getParam (index);
    param.setValue (Param::fromBool (isOn));
    param.markControlsChanged();
}

} // namespace zevrin
