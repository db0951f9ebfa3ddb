#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** Takes the pictures of one run, in one language and at one scale. */
class Camera
{
public:
    Camera (juce::File outputFolder, float pixelsPerPoint) : folder (std::move (outputFolder)), scale (pixelsPerPoint)
    {
    }

    float getScale() const noexcept { return scale; }

    /** Lets timers and the pointer take effect, then paints the component. */
    juce::Image capture (juce::Component&) const;

    void save (const juce::String& name, const juce::Image&) const;
    void save (const juce::String& name, juce::Component& component) const { save (name, capture (component)); }

private:
    const juce::File folder;
    const float scale;
};

/** A scene builds some of the interface and saves pictures of it. Main.cpp lists them. */
void shootControls (const Camera&);
void shootWindows (const Camera&);
void shootEditor (const Camera&);
void shootTabPage (const Camera&);
void shootPresets (const Camera&);
void shootAmp (const Camera&);
void shootRiffPage (const Camera&);
void shootRiffLanes (const Camera&);
void shootRiffFiles (const Camera&);
void shootSettings (const Camera&);
void shootSampleEditor (const Camera&);
void shootEffects (const Camera&);

} // namespace zevrin
