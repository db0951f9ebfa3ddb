#pragma once

#include "tab/play/QATabPlayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

class QAPluginController;

/** The tablature staff of the tab page: the selected track as four lines, with the beat being played lit up and kept in
    view. A click on a beat moves the player there. Message thread only.

    Every position comes from the layout that the readers gave the track. The staff holds a share of the song it shows,
    so what it draws stays valid whatever the player loads meanwhile; it draws nothing until it has been told of a new
    song or track.
*/
class QATab final : public juce::Component
{
public:
    static constexpr int lineSpacing = 16, topLine = 43, bottomLine = 91;
    static constexpr int hitDistance = 7, followMargin = 40;

    QATab (QATabPlayer&, juce::Viewport&, QAPluginController&);

    /** Takes up the player's present track and beat, and centres the view on that beat. */
    void updateLayout();

    /** Moves the highlight to the beat that the player is at, and scrolls as far as keeps it in view. */
    void followPlayingBeat();

    /** The beat lit up, if the shown track has it. */
    std::optional<TabPosition> getCurrentBeat() const noexcept { return currentBeat; }
    const TabTrack* getShownTrack() const noexcept { return shown.track; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

    /** The line of a string, 1 being the top one. */
    static constexpr int getLineY (int string) noexcept { return topLine + lineSpacing * (string - 1); }

private:
    bool isUpToDate() const;
    const TabBeat* findCurrentBeat() const noexcept;
    void repaintBeatStrip (const TabBeat*);

    void drawStaffLines (juce::Graphics&) const;
    void drawMeasureHeader (juce::Graphics&, int measureIndex) const;
    void drawBeat (juce::Graphics&, const TabBeat&, const TabBeat* previous) const;
    void drawNote (juce::Graphics&, const TabNoteEvent&, int x) const;
    void drawMeasureRanges (juce::Graphics&, const TabMeasure&) const;
    void drawBeamsAndTuplets (juce::Graphics&, const TabMeasure&) const;

    void drawRest (juce::Graphics&, const TabVoice&, int x) const;
    void drawStemAndFlags (juce::Graphics&, const TabBeat&, int lowestString) const;
    void drawArticulation (juce::Graphics&, const TabBeat&) const;
    void drawTremoloBar (juce::Graphics&, const TabBeat&) const;
    void drawTechniqueLabel (juce::Graphics&, const TabBeat&) const;
    void drawLegato (juce::Graphics&, const TabBeat&, const TabBeat& previous) const;
    void drawBend (juce::Graphics&, const TabNoteEffect&, int x, int string) const;
    void drawTie (juce::Graphics&, const TabNoteEvent&, int x) const;

    QATabPlayer& player;
    juce::Viewport& viewport;
    QAPluginController& controller;

    QATabPlayer::View shown;
    std::optional<TabPosition> currentBeat;

    JUCE_DECLARE_NON_COPYABLE (QATab)
};

} // namespace zevrin
