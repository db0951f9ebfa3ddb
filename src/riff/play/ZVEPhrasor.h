#pragma once

#include "riff/play/HostFollower.h"
#include "riff/play/QAPhrasor.h"

namespace zevrin
{

/** The riff sequencer as the processor sees it: the audio path, the routing and the state only forward to this.

    The rates need no routing: the engine's is read from the parameter list's timing, the host's from the processor.
    Build it after the interface settings have been loaded, and destroy it before the engine.
*/
class ZVEPhrasor final : public QAPhrasor
{
public:
    ZVEPhrasor (QAPluginExtAPI&, QAInstrument&, QAPluginController&, const ZVELocalCtrlModule&);

    //==============================================================================
    // The audio thread, with the engine's lock held.

    /** Call once for every host block, before it is rendered and after a stop of the transport has been dealt with.
        Returns the block's MIDI, which is empty unless the riff is following the host.
    */
    const juce::MidiBuffer& followHost (const HostPosition&, int numSamples);

    /** For PlayerHooks, as is isPlaying(). */
    void blockStart() { getPlayer().blockStart(); }

    //==============================================================================
    // Routing. Any thread; none of these allocates.

    void setMetronomeEnabled (bool isOn) noexcept { getPlayer().setMetronomeEnabled (isOn); }
    void setDefaultInsertVelocity (int velocity) noexcept { getTools().defaultInsertVelocity = velocity; }

    /** Param::riffSync: the host's tempo and meter, or the riff's own. */
    void setSyncEnabled (bool);

    /** Param::riffPlay. It takes effect at the next sub-block; when the riff stops, the player switches it off. */
    void setPlayRequested (bool);

    /** Param::riffFollowsHost. */
    void setFollowsHost (bool);

    /** Call once the parameter list has stored a new tempo or meter of the host's. */
    void hostTempoChanged();

    //==============================================================================
    // State. Any thread but the audio thread, and not under the engine's lock.

    /** The "Riff" element with its "Path", "Name" and "Ext". loadRiffFromXml() restores it. */
    std::unique_ptr<juce::XmlElement> createStateXml() const;

    /** The last step of restoring a state or loading a riff: puts the timing in force, centres the pitch bend and
        tells the editor.
    */
    void applyRiffTiming();

private:
    HostFollower follower;
};

} // namespace zevrin
