#pragma once

#include "core/messaging/NoteCommand.h"
#include "engine/Articulation.h"
#include "tab/play/TabTechniques.h"

namespace zevrin
{

class QAInstrument;
class QAPluginExtAPI;

/** How a tab reaches the instrument: notes as commands, keyswitches and noises as MIDI, the wheels as parameters.

    Strings are the tab's, and frets lie above its capo. Guarded by the engine's lock.
*/
class TabOutput
{
public:
    static constexpr int keyswitchVelocity = 80;

    TabOutput (QAPluginExtAPI&, QAInstrument&);

    void setCapo (int newCapo) noexcept { capo = newCapo; }
    int getCapo() const noexcept { return capo; }

    /** Plays a note as it is written, with whatever its beat does to it. */
    void startNote (const TabNoteEvent&, const TabBeat&, int velocity);
    void stopNote (const TabNoteEvent&);

    /** Plays a bare fret. The velocity is humanised here. */
    void startFret (int string, int fret, int velocity, int articulation = Articulation::none);
    void stopFret (int string, int fret);
    void dampFret (int string, int fret);
    void sendToAllStrings (NoteCommand::Type);

    void pressKey (int key, int velocity = keyswitchVelocity);
    void tapKey (int key);
    void playNoise (int key, int velocity);

    void setParameter (int index, float value);
    const QAParameterList& getParameters() const noexcept { return parameters; }

private:
    NoteCommand makeCommand (NoteCommand::Type, int string, int fret) const noexcept;
    bool isSentAsMidiNote (const TabNoteEvent&) const noexcept;
    void sendHarmonicNote (const TabNoteEvent&, bool isOn);

    QAPluginExtAPI& processor;
    QAInstrument& engine;
    const QAParameterList& parameters;
    int capo = 0;
};

} // namespace zevrin
