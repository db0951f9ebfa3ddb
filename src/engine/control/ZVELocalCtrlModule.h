#pragma once

#include "engine/PlayerHooks.h"
#include "engine/control/FretPlayer.h"
#include "engine/control/KeyPlayer.h"
#include "engine/control/QAControlModule.h"

namespace zevrin
{

class QAPluginExtAPI;

/** Reads the keyboard the way this bass is played: keyswitches below, notes in the middle, effects above.

    It is its engine's control module for as long as it lives. The operations of QAControlModule belong to the engine;
    the others are safe from any thread, the getters without a lock. Tuners, capo and playing options are read straight
    from their parameters.
*/
class ZVELocalCtrlModule final : public QAControlModule
{
public:
    ZVELocalCtrlModule (QAPluginExtAPI&, QAInstrument&, const QAParameterList&, QAPluginController&);
    ~ZVELocalCtrlModule() override;

    /** Null while there are no players. */
    void setPlayerHooks (PlayerHooks*);

    ArticulationMode getArticulationMode() const noexcept { return bassist.technique.getMode(); }
    int getHandPosition() const noexcept { return bassist.neck.getHandPosition(); }
    bool isCapoArmed() const noexcept { return bassist.neck.isCapoArmed(); }

    /** -1 when none is. */
    int getForcedString() const noexcept { return bassist.neck.getForcedString(); }

    /** Lowest string first, with the tuners applied. */
    std::array<int, numStrings> getOpenPitches() const noexcept;

    /** The position is kept between the capo and the limit of the capo logic. After a change of the capo, move the hand
        by as much; after a change of the capo logic, by 0.
    */
    void setHandPosition (int fret);
    void moveHandBy (int frets);

    /** Back to the nut, and to plain sustained notes. */
    void resetHandAndArticulation();

    /** Forgets the held keyswitches and stops both players. */
    void resetOnTransportStop();

    NoteCommand processEvent (const EngineEvent&) override;
    void processNoteCommand (NoteCommand&) override;
    void advanceBlock() override;
    void postUiCommand (UiCommand command) override { context.post (command); }

private:
    static constexpr int noKey = -1;

    NoteCommand keyDown (const EngineEvent&);
    NoteCommand playKey (const EngineEvent&);
    NoteCommand placeHand (int key, int velocity);
    NoteCommand functionKeyDown (int key, int velocity);
    NoteCommand playEffect (int key, int velocity);
    NoteCommand keyUp (const EngineEvent&);

    void keyswitchDown (int key, int velocity);
    void combine (int key, ArticulationMode alone, int partnerKey, ArticulationMode together);
    void slideInOrOut (int velocity);
    void forceString (int string, bool handFollows);
    void releaseEverything (NoteCommand::Type);

    bool isRiffPlaying() const { return players != nullptr && players->isRiffPlaying(); }
    std::bitset<numStrings> findGuitarStrings (const EngineEvent&) const;

    QAPluginExtAPI& processor;
    PlayerHooks* players = nullptr;

    Bassist bassist;
    const ControlContext& context = bassist.context;
    KeyPlayer keyPlayer { bassist };
    FretPlayer fretPlayer { bassist };

    int heldKeyswitch = noKey, heldCapoKey = noKey;
};

} // namespace zevrin
