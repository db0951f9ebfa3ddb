/*
 * Animates a string by stepping through its frames on a timer, which runs while the string sounds
 * and stops itself afterwards.
 */
#include "ui/pages/common/QAString.h"

#include "ui/controls/common/Drawing.h"

namespace zevrin
{

QAString::QAString (Resource picture) : frames (loadImage (picture))
{
    setInterceptsMouseClicks (false, false);
}

void QAString::setSounding (bool shouldVibrate)
{
    sounding = shouldVibrate;

    // Starting a running timer again would restart its interval and delay the next frame.
    if (sounding && ! isTimerRunning())
        startTimer (frameMs);
}

void QAString::paint (juce::Graphics& g)
{
    drawFrame (g, frames, { frame, numFrames }, getLocalBounds());
}

void QAString::timerCallback()
{
    // The first tick after the sound ends returns to the rest frame, and then the timer stops.
    const auto next = sounding ? (frame + 1) % numFrames : restFrame;

    if (std::exchange (frame, next) != next)
        repaint();

    if (! sounding)
        stopTimer();
}

} // namespace zevrin
